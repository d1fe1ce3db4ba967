/*
 * Activity numbers are mapped to an Activity of kind, word and ident, and to a French caption.
 * LookUpActivity tests the quiz numbers first, then the number ranges, then single numbers; any
 * other number gives a default Activity. ActivityCaption runs the same lookup and indexes each
 * caption array by the same offset as its word array. Each caption array must therefore keep the
 * length and order of its word array.
 */
#include "activities/activitytable.h"

#include <array>

namespace activities {
namespace {

// The poem words are German in every edition and stay as the poem lines expect them (cp1252).
constexpr std::array<std::string_view, 8> kColours = {
    "blauen", "grauen", "hellbraunen", "blaugr\xfcnen", "dunkelbraunen", "schwarzen", "gr\xfcnen", "blaugr\xfcnen"};
constexpr std::array<std::string_view, 4> kSeasons = {"Fr\xfchling", "Sommer", "Herbst", "Winter"};
constexpr std::array<std::string_view, 8> kWeathers = {"sonniger",     "hei\xdf" "er", "sch\xf6ner", "regnerischer",
                                                       "tr\xfc" "ber", "windiger",     "verschneiter", "na\xdf" "kalter"};
// These are the style words handed to MakePoem for numbers 230 to 232.
constexpr std::array<std::string_view, 3> kStyles = {"romantisch", "melancholisch", "sachlich"};
constexpr std::array<std::string_view, 4> kPrograms = {"pfehl_f", "pbike_f", "plinse_f", "pblitz_f"};

// These are the idents of the selection pages, shown again after a colour, season or weather word
// is stored.
constexpr int kColourPage = 61130;
constexpr int kSeasonPage = 61131;
constexpr int kWeatherPage = 61132;

// Number 120 is a quiz number with no caption of its own, so it falls to "Quiz".
bool IsQuizNumber(int number) {
  return number == 6 || number == 100 || (number >= 110 && number <= 112) || (number >= 115 && number <= 120);
}

// A kind with no word and ident 0.
Activity Simple(ActivityKind kind) { return {kind, {}, 0}; }

// The French words of the choices, in the order of the poem words above.
constexpr std::array<std::string_view, 8> kColourCaptions = {
    "Yeux bleus", "Yeux gris", "Yeux noisette", "Yeux bleu-vert", "Yeux marron", "Yeux noirs", "Yeux verts",
    "Yeux bleu-vert"};
constexpr std::array<std::string_view, 4> kSeasonCaptions = {"Printemps", "Été", "Automne", "Hiver"};
constexpr std::array<std::string_view, 8> kWeatherCaptions = {
    "Jour ensoleillé", "Jour de chaleur", "Beau jour", "Jour de pluie",
    "Jour maussade",   "Jour de vent",    "Jour de neige", "Jour froid et humide"};
constexpr std::array<std::string_view, 3> kStyleCaptions = {"Poème romantique", "Poème mélancolique",
                                                            "Poème sobre"};
constexpr std::array<std::string_view, 4> kProgramCaptions = {"Cherchez l'erreur", "Les vitesses du vélo",
                                                              "Le banc d'optique", "La distance de l'orage"};

std::string QuizCaption(int number) {
  // For example, 111 gives "Réponse 2", since 111 - 109 = 2.
  if (number >= 110 && number <= 112) return "Réponse " + std::to_string(number - 109);
  if (number == 115) return "Un joueur";
  // For example, 117 gives "3 joueurs", since 117 - 114 = 3.
  if (number >= 116 && number <= 118) return std::to_string(number - 114) + " joueurs";
  if (number == 119) return "Commencer la partie";
  if (number == 100) return "Tableau du quiz";
  return "Quiz";
}

}  // namespace

Activity LookUpActivity(int number) {
  if (IsQuizNumber(number)) return {ActivityKind::Quiz, {}, number};
  // For example, 11 gives kPrograms[2], the program name that Run passes to RunActivityProgram.
  if (number >= 9 && number <= 12) return {ActivityKind::RunProgram, kPrograms[number - 9], 0};
  // Numbers 200 to 207 index positions 0 to 7. The ident returned here is the page shown after the
  // choice.
  if (number >= 200 && number <= 207) return {ActivityKind::ChooseColour, kColours[number - 200], kColourPage};
  if (number >= 210 && number <= 213) return {ActivityKind::ChooseSeason, kSeasons[number - 210], kSeasonPage};
  if (number >= 220 && number <= 227) return {ActivityKind::ChooseWeather, kWeathers[number - 220], kWeatherPage};
  if (number >= 230 && number <= 232) return {ActivityKind::MakePoem, kStyles[number - 230], 0};
  switch (number) {
    case 1: return Simple(ActivityKind::OpenSearchTool);
    case 3: return Simple(ActivityKind::GoBack);
    case 4: return Simple(ActivityKind::ContextHelp);
    case 5: return Simple(ActivityKind::UnitConverter);
    case 7: return Simple(ActivityKind::RunZenvo);
    case 13: return Simple(ActivityKind::StartStarChart);
    case 121: return Simple(ActivityKind::ShowStartPage);
    default: return {};
  }
}

std::string ActivityCaption(int number) {
  const Activity activity = LookUpActivity(number);
  switch (activity.kind) {
    case ActivityKind::None: return {};
    case ActivityKind::OpenSearchTool: return "Outil de recherche";
    case ActivityKind::GoBack: return "Retour";
    case ActivityKind::ContextHelp: return "Aide";
    case ActivityKind::UnitConverter: return "Convertisseur d'unités";
    case ActivityKind::Quiz: return QuizCaption(number);
    case ActivityKind::RunZenvo: return "Programme complémentaire du document";
    // Subtracting 9 stays in range because the RunProgram kind comes only from numbers 9 to 12.
    // The same holds for the offsets of the choice and poem kinds below.
    case ActivityKind::RunProgram: return std::string(kProgramCaptions[number - 9]);
    case ActivityKind::StartStarChart: return "Carte du ciel";
    case ActivityKind::ShowStartPage: return "Page d'accueil";
    case ActivityKind::ChooseColour: return std::string(kColourCaptions[number - 200]);
    case ActivityKind::ChooseSeason: return std::string(kSeasonCaptions[number - 210]);
    case ActivityKind::ChooseWeather: return std::string(kWeatherCaptions[number - 220]);
    case ActivityKind::MakePoem: return std::string(kStyleCaptions[number - 230]);
  }
  // Reached only for a kind value outside the enumerators handled above.
  return {};
}

}  // namespace activities
