#include "activities/activitytable.h"

#include <gtest/gtest.h>

namespace activities {
namespace {

// A screen reader speaks the caption of every spot that runs an activity: a
// number the table holds without a caption would be read as a bare button,
// and an index slip would read past the end of a caption list.
TEST(ActivityTableTest, EveryNumberTheTableHoldsHasACaptionAndNoOtherHasOne) {
  for (int number = -1; number <= 300; ++number) {
    const bool held = LookUpActivity(number).kind != ActivityKind::None;
    EXPECT_EQ(!ActivityCaption(number).empty(), held) << number;
  }
}

TEST(ActivityTableTest, CaptionsSayWhatEachNumberDoes) {
  const std::pair<int, const char*> cases[] = {
      {1, "Outil de recherche"}, {5, "Convertisseur d'unités"}, {9, "Cherchez l'erreur"},
      {12, "La distance de l'orage"}, {111, "Réponse 2"}, {115, "Un joueur"}, {118, "4 joueurs"},
      {200, "Yeux bleus"}, {213, "Hiver"}, {227, "Jour froid et humide"}, {232, "Poème sobre"},
      {121, "Page d'accueil"}};
  for (const auto& [number, caption] : cases) EXPECT_EQ(ActivityCaption(number), caption) << number;
}

}  // namespace
}  // namespace activities
