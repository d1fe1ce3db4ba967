#include "common/stringtable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace common {
namespace {

// Sorted by number.
constexpr std::array<std::pair<int, std::string_view>, 21> kTexts = {{
    {200, "Savoria 1999"},
    {203, "Vous avez atteint le premier article."},
    {204, "Vous avez atteint le dernier article."},
    {208, "Vous ne pouvez par revenir en arrière."},
    {250,
     "Les fichiers de Savoria 1999 n'ont pas pu être ouverts. Le CD-ROM est peut-être "
     "endommagé ou votre lecteur a peut-être été configuré pour le mode compatibilité "
     "MS-DOS.\n\nNettoyez le CD-ROM, ou installez un driver 32 bits. Si vous ne disposez pas "
     "d'un tel driver pour votre lecteur, installez Savoria 1999 en mode \"normal\"."},
    {277, "Domaine"},
    {278, "Sous-domaine"},
    {279, "Article précédent"},
    {280, "Article suivant"},
    {281, "Retour"},
    {282, "Page d'accueil"},
    {283, "Voir aussi/Web"},
    {284, "Outil de recherche"},
    {285, "Nouveau favori"},
    {286, "Aide"},
    {292, "Historique"},
    {293, "Favoris"},
    {294, "Visite"},
    {720, "Savoria 1999 - CD N°1"},
    {721, "Vidéothèque - CD N°2"},
    {9001, "Ce document n'a pas pu être lu. Les fichiers de l'encyclopédie sont peut-être "
           "endommagés ; réinstallez Savoria 1999."},
}};

}  // namespace

std::string_view LoadResString(int number) {
  const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                   [](const auto& entry, int n) { return entry.first < n; });
  return it != kTexts.end() && it->first == number ? it->second : std::string_view();
}

}  // namespace common
