/*
 * Maps message numbers to fixed UTF-8 texts held in one constant array of number/text pairs, which
 * LoadResString searches by binary search. Several texts are halves of one message that callers
 * join around a path, name or count. That is why some begin with a blank, such as " sur 5", or end
 * with an opening quote. The array must stay ascending by number for the search to work. An entry
 * added out of place could be missed even though it is present.
 */
#include "common/stringtable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace common {
namespace {

// Sorted by number.
constexpr std::array<std::pair<int, std::string_view>, 135> kTexts = {{
    {200, "Savoria 1999"},
    {202, "Erreur d'accès aux données. Vérifiez la présence du CD-ROM."},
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
    {217, "Informations concernant le document : "},
    {220, "Le média demandé n'a pu être chargé. Vérifiez la présence du CD-ROM."},
    {222, "Les documents média de ce type ne peuvent pas être copiés dans le presse-papiers."},
    {223, "Les documents média de ce type ne peuvent pas être imprimés."},
    {224, "Copie du document vers le presse-papiers. Veuillez patienter..."},
    {225, "Le document est en cours d'impression. Veuillez patienter..."},
    {227, "Afin d'accéder à Savoria 1999 sur Internet, veuillez indiquer le chemin de votre dossier Download."},
    {228,
     "Le lecteur sélectionné n'est pas accessible. Veuillez vérifier qu'il contient bien un support de "
     "données."},
    {229, "(Aucun fichier de Savoria 1999 n'a pu être trouvé.)"},
    {230, "(Des fichiers de Savoria 1999 ont été trouvés.)"},
    {231,
     "Cet outil permet de convertir un très grand nombre de grandeurs.\n\nSélectionnez une catégorie, une unité "
     "de départ et une unité d'arrivée, puis indiquez la valeur à convertir."},
    {232,
     "Le serveur de Norvane tient à votre disposition des notices supplémentaires. Cliquez sur le bouton "
     "\"Connecter\" afin d'établir la connexion Internet."},
    {239,
     "L'URL a été copié dans le presse papiers.\n\nVous pouvez insérer directement l'URL dans votre navigateur "
     "en utilisant les touches [CTRL]+[V]."},
    {240,
     "La recherche en texte intégral n'est pas disponible pour les notices du serveur Internet.\n\n"
     "Sélectionnez un autre thème."},
    {246,
     "Savoria 1999 va se fermer pour lancer le programme complémentaire de ce document. "
     "Voulez-vous continuer ?"},
    {247, "Le programme complémentaire n'a pas pu être lancé. Savoria 1999 reste ouvert."},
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
    {255, "Mot recherché :"},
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
    {273, "Favoris"},
    {274,
     "Les articles Internet et les articles sélectionnés par l'assistant Exposé ne peuvent pas être ajoutés à "
     "la liste de vos favoris."},
    {275,
     "L'assistant Exposé est capable de générer automatiquement les exposés. C'est très utile pour préparer les "
     "dossiers de travail pour l'école ou le bureau..."},
    {276, "Assistant Exposé"},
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
    {287, " - Nouveau favori..."},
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
    {295, "Afficher"},
    {296, "Bienvenue"},
    {297, "Découvrir"},
    {298, "Dernière page consultée"},
    {299, "Itinéraires thématiques"},
    {501, "Histoire"},
    {502, "Arts et culture"},
    {503, "Sciences"},
    {504, "Technique"},
    {505, "Société"},
    {506, "Informatique"},
    {507, "Géographie"},
    {508, "Divers"},
    {511, "difficile"},
    {512, "moyen"},
    {513, "facile"},
    {519, "La partie n'est pas terminée. Souhaitez-vous vraiment commencer une nouvelle partie ?"},
    {520, "BMP:quiz_lg:SND:FXHARP:INT:175,325,230,377,100,SIL,fxclick"},
    {521,
     "BMP:quiz_FR:INT:218,183,262,225,110,SIL,fxclick:INT:216,243,261,287,111,SIL,fxclick:INT:215,299,262,347,"
     "112,SIL,fxclick"},
    {522,
     "BMP:quiz_st:INT:229,163,270,203,115,SIL,SIL:INT:231,203,272,242,116,SIL,SIL:INT:230,244,271,283,117,SIL,SIL:"
     "INT:231,283,272,323,118,SIL,SIL:INT:356,322,474,363,119,SIL,fxclick"},
    {523, "BMP:QUIZ_EN:INT:217,264,435,303,120,SIL,fxclick:INT:218,304,470,344,121,SIL,fxclick"},
    {720, "Savoria 1999 - CD N°1"},
    {721, "Vidéothèque - CD N°2"},
    {730,
     "Vous souhaitez compléter Savoria 1999 ? Rien de plus simple !\n\nCliquez sur Démarrer pour établir la "
     "connexion avec le serveur Norvane et parcourir les notices supplémentaires de Savoria 1999.\n\n"
     "Attention : avant de cliquer sur Démarrer, assurez-vous que vous avez bien établi une connexion 32 bits."},
    {731,
     "La connexion Internet n'a pas pu être établie.\n\n Avant de cliquer sur Démarrer, vous devez établir "
     "la connexion avec le serveur de Norvane"},
    {732,
     "La connexion avec le serveur de Norvane n'a pas pu être établie.\n\nLe réseau est peut-être saturé. "
     "Réessayez plus tard. Vérifiez que vous avez bien établi une connexion Internet 32 bits avant de "
     "cliquer sur Démarrer."},
    {733,
     "Le serveur Internet refuse l'accès.\n\nLe serveur effectue peut-être des opérations de maintenance. "
     "Réessayez plus tard."},
    {734,
     "La liste des fichiers n'est pas disponible.\n\nLe serveur effectue peut-être des opérations de "
     "maintenance. Réessayez plus tard."},
    {735,
     "Le fichier de mise à jour ne peut pas être chargé.\n\nLe serveur effectue peut-être des opérations "
     "de maintenance. Réessayez plus tard. Vérifiez également la configuration du chemin pour la mise à "
     "jour."},
    {736, "Téléchargement terminé :\n\nSavoria 1999 était déjà mise à jour."},
    {737, "Téléchargement terminé :\n\n"},
    {738, " article(s) transféré(s)."},
    {739, "Vous avez interrompu la mise à jour."},
    {740, "Pour des raisons de droits d'auteur, cette opération n'est pas possible."},
    {800, "Pour trouver rapidement un article, fermez l'Outil de recherche et tapez les premières lettres."},
    {801, "Découvrez les visites guidées. Elles sont accessibles sous l'onglet 'Visite' de l'Outil de recherche."},
    {802, "La commande 'Copier' exporte un article entier vers votre traitement de texte."},
    {803, "F4 active l'Assistant de recherche et vous permet de composer facilement des recherches complexes."},
    {804, "L'onglet 'Texte' affiche la liste des entrées par une recherche en texte intégral."},
    {805, "Pour rechercher une photo, sélectionnez le média 'Photos' sous l'onglet 'Média'."},
    {806, "Si la recherche par mot-clé ne vous satisfait pas, démarrez une recherche en texte intégral."},
    {807, "Vous pouvez annoter un article en l'ajoutant à la liste des favoris puis en cliquant sur 'Détails'."},
    {808, "Pour rechercher sans cliquer, fermez l'Outil de recherche et saisissez les premières lettres."},
    {809, "Les articles de fond, accessibles via la commande 'Voir aussi', servent de base aux différents domaines."},
    {810, "L'Assistant Exposé vous aide à concevoir le squelette d'un exposé à partir de vos articles favoris."},
    {811, "La commande 'Maquettes 3D' propose des modèles en 3D que vous pouvez faire pivoter sur 360°."},
    {812, "La commande 'Cartes interactives' permet d'accéder à l'ensemble des cartes géographiques."},
    {813, "La commande 'Itinéraires thématiques' permet de consulter l'encyclopédie de manière divertissante."},
    {814, "La commande 'Activités' permet d'expérimenter les connaissances de Savoria 1999."},
    {815, "La fonction Favoris permet de sélectionner vos articles préférés et de les déposer sur votre Bureau."},
    {816,
     "Vos articles favoris sont de simples fichiers : ouvrez-les depuis le gestionnaire de fichiers de votre "
     "bureau."},
    {817, "Pour télécharger les nouveaux articles depuis Internet, sélectionnez la commande 'Connexion Internet'."},
    {818, "La fonction 'Voir aussi' propose des liens intéressants vers Internet."},
    {819, "Les touches F6 et F7 permettent de feuilleter dans l'ordre alphabétique tous les articles."},
    {9001, "Ce document n'a pas pu être lu. Les fichiers de l'encyclopédie sont peut-être "
           "endommagés ; réinstallez Savoria 1999."},
    {9002, "Veuillez indiquer au plus 30 termes, séparés par une virgule."},
    {9003, "L'index de la recherche en texte intégral n'a pas pu être lu. Les fichiers de "
           "l'encyclopédie sont peut-être endommagés ; réinstallez Savoria 1999."},
    {9040,
     "Les notes dépassent 32 767 caractères : seuls les 32 767 premiers caractères ont été enregistrés dans "
     "le favori."},
    {9050, "Cette visite n'est pas installée. Réinstallez Savoria 1999 pour la retrouver."},
    {9051,
     "Les articles consultés n'ont pas pu être notés : le dossier de vos données personnelles refuse "
     "l'écriture."},
    {9070,
     "Le quiz ne peut pas démarrer : le plateau ou les questions sont absents ou endommagés. Réinstallez "
     "Savoria 1999."},
}};

}  // namespace

// The returned views point into static storage, so they stay valid for the whole run. A number
// with no entry, such as 206 or 500, gives an empty view rather than a fallback text.
std::string_view LoadResString(int number) {
  // lower_bound yields the first entry whose number is not below `number`. The comparator takes
  // the entry first and the searched number second, as that algorithm expects. A search for 206
  // lands on 208.
  const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), number,
                                   [](const auto& entry, int n) { return entry.first < n; });
  // The match check is needed because lower_bound returns the next larger entry when the number
  // falls in a gap, or end() when it is past 9070. If two entries shared a number, the first would
  // always be returned.
  return it != kTexts.end() && it->first == number ? it->second : std::string_view();
}

}  // namespace common
