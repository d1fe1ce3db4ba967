/*
 * Looks up the companion's fixed UTF-8 texts by number in a table sorted by number.
 */
#include "companion/tdhstrings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace companion {
namespace {

// Sorted by number.
constexpr std::array<std::pair<int, std::string_view>, 33> kTexts = {{
    {650, "janvier"},
    {651, "février"},
    {652, "mars"},
    {653, "avril"},
    {654, "mai"},
    {655, "juin"},
    {656, "juillet"},
    {657, "août"},
    {658, "septembre"},
    {659, "octobre"},
    {660, "novembre"},
    {661, "décembre"},
    {700, "C'est arrivé le "},
    {701, "Cet événement se produisit le "},
    {702, "Retour historique - C'est arrivé le "},
    {703, "Des nouvelles d'hier et d'aujourd'hui - Le "},
    {704, "Le saviez-vous ? Cet événement se produisit le "},
    {710, ", il y a "},
    {711, ", il y a "},
    {712, ", il y a maintenant "},
    {713, ", il y a "},
    {714, ", il y a maintenant "},
    {720, " ans aujourd'hui :"},
    {721, " ans déjà :"},
    {722, " ans :"},
    {723, " ans précisément, l'histoire était en marche :"},
    {724, " ans :"},
    {730, "Ephéméride du "},
    {9100, "Aucun événement n'est enregistré pour le "},
    {9101, " dans cette rubrique. Choisissez un autre onglet."},
    {9102,
     "Savoria 1999 n'est pas installé pour votre compte : le dossier des données est inconnu.\n\n"
     "Installez l'encyclopédie (varelo99-data install DOSSIER), puis rouvrez l'éphéméride."},
    {9103, "Le fichier des éphémérides ne peut pas être lu :\n"},
    {9104,
     "\n\nVérifiez que l'encyclopédie est installée complètement dans ce dossier, ou installez-la "
     "de nouveau, puis rouvrez l'éphéméride."},
}};

}  // namespace

// lower_bound does a binary search, which needs the table in ascending order. For 9101 it lands on
// that entry and returns it. For 705 it lands on 710, the numbers differ, and the empty view comes
// back.
std::string_view LoadTdhString(int number) {
  const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                   [](const auto& entry, int n) { return entry.first < n; });
  return it != kTexts.end() && it->first == number ? it->second : std::string_view();
}

}  // namespace companion
