#include "common/stringtable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace common {
namespace {

// Sorted by number.
constexpr std::array<std::pair<int, std::string_view>, 65> kTexts = {{
    {200, "Savoria 1999"},
    {203, "Vous avez atteint le premier article."},
    {204, "Vous avez atteint le dernier article."},
    {205, "L'objet de la recherche n'a pu être trouvé. Voulez-vous lancer une recherche en texte intégral ?"},
    {208, "Vous ne pouvez par revenir en arrière."},
    {209,
     "Veuillez indiquer, en les séparant par une virgule, tous les termes que doit contenir le texte "
     "de l'entrée recherchée."},
    {210, "Aucune entrée répondant aux critères de recherche n'a pu être trouvée."},
    {211, "Le nombre d'occurrences du terme \""},
    {212,
     "\" étant très élevé,\n\nil ne constitue pas un critère de recherche efficace. Veuillez choisir "
     "un terme plus précis."},
    {213, "Veuillez indiquer un ou plusieurs termes séparés par une virgule."},
    {214, "Les critères de recherche doivent être composés de plus de deux caractères."},
    {215,
     "Aucune entrée répondant aux critères de recherche n'a pu être trouvée.\n\nVeuillez élargir la "
     "recherche."},
    {216, "Cliquez sur le bouton Rechercher pour démarrer la recherche."},
    {220, "Le média demandé n'a pu être chargé. Vérifiez la présence du CD-ROM."},
    {222, "Les documents média de ce type ne peuvent pas être copiés dans le presse-papiers."},
    {223, "Les documents média de ce type ne peuvent pas être imprimés."},
    {224, "Copie du document vers le presse-papiers. Veuillez patienter..."},
    {225, "Le document est en cours d'impression. Veuillez patienter..."},
    {240,
     "La recherche en texte intégral n'est pas disponible pour les notices du serveur Internet.\n\n"
     "Sélectionnez un autre thème."},
    {250,
     "Les fichiers de Savoria 1999 n'ont pas pu être ouverts. Le CD-ROM est peut-être "
     "endommagé ou votre lecteur a peut-être été configuré pour le mode compatibilité "
     "MS-DOS.\n\nNettoyez le CD-ROM, ou installez un driver 32 bits. Si vous ne disposez pas "
     "d'un tel driver pour votre lecteur, installez Savoria 1999 en mode \"normal\"."},
    {252,
     "Plus de 2000 entrées correspondent aux critères de recherche. Seules les 2000 premières réponses "
     "seront affichées. Veuillez préciser vos critères de recherche ou utiliser le lien ET."},
    {253, "Une erreur est survenue lors de l'accès au ficher \""},
    {254,
     "\". Le favori n'a pas été enregistré. Assurez-vous que le fichier ou le support de données ne sont pas "
     "protégés en écriture."},
    {256, "Le fichier \""},
    {257, "\" du dossier \""},
    {258,
     "\" n'a pas pu être supprimé, car il est verrouillé ou protégé en écriture. Cliquez sur le bouton "
     "Explorateur et supprimez le fichier dans la fenêtre."},
    {259, "Le fichier \""},
    {260,
     "\" n'a pas pu être supprimé. Assurez-vous que le fichier ou le support de données ne sont pas protégés "
     "en écriture."},
    {261, "Veuillez nommer le nouveau dossier :"},
    {262, "Nouveau dossier"},
    {263, "Le dossier \""},
    {264,
     "\" n'a pas pu être créé. Son nom contient peut-être un caractère interdit < > / \\ * ? | :. Le support "
     "de données est peut-être plein, protégé en écriture ou défectueux."},
    {265,
     "Le nom de fichier contient des caractères non autorisés ( < > / \\ * ? | : ). Veuillez saisir un nom de "
     "fichier correct."},
    {266, "Il existe déjà un favori portant le nom \""},
    {267, "\". Souhaitez-vous le remplacer ?"},
    {268, "Aucun favori n'est actuellement sélectionné. Veuillez effectuer une sélection maintenant."},
    {269, "Opération impossible. Assurez-vous qu'aucun favori ne porte déjà ce nom."},
    {270, "Souhaitez-vous réellement supprimer les favoris sélectionnés ?"},
    {271,
     "Une erreur est survenue lors de l'accès au fichier. Le glisser-déposer est peut-être impossible ou le "
     "fichier est protégé en écriture."},
    {272, "Vous ne pouvez pas ajouter le Quiz à la liste de vos favoris."},
    {274,
     "Les articles Internet et les articles sélectionnés par l'assistant Exposé ne peuvent pas être ajoutés à "
     "la liste de vos favoris."},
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
    {288,
     "Sélectionnez une entrée parmi les articles affichés ci-dessous ou démarrez une nouvelle recherche en "
     "définissant d'autres critères."},
    {289, "Assistant de recherche - Etape"},
    {290, " sur 5"},
    {291,
     "Souhaitez-vous réellement démarrer une nouvelle recherche ? Vous perdrez alors tous les critères "
     "précédemment définis."},
    {292, "Historique"},
    {293, "Favoris"},
    {294, "Visite"},
    {720, "Savoria 1999 - CD N°1"},
    {721, "Vidéothèque - CD N°2"},
    {740, "Pour des raisons de droits d'auteur, cette opération n'est pas possible."},
    {9001, "Ce document n'a pas pu être lu. Les fichiers de l'encyclopédie sont peut-être "
           "endommagés ; réinstallez Savoria 1999."},
    {9002, "Veuillez indiquer au plus 30 termes, séparés par une virgule."},
    {9003, "L'index de la recherche en texte intégral n'a pas pu être lu. Les fichiers de "
           "l'encyclopédie sont peut-être endommagés ; réinstallez Savoria 1999."},
    {9040,
     "Les notes dépassent 32 767 caractères : seuls les 32 767 premiers caractères ont été enregistrés dans "
     "le favori."},
}};

}  // namespace

std::string_view LoadResString(int number) {
  const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                   [](const auto& entry, int n) { return entry.first < n; });
  return it != kTexts.end() && it->first == number ? it->second : std::string_view();
}

}  // namespace common
