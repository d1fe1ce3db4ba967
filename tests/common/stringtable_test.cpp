/*
 * Tests LoadResString, which gives the built-in text for a number as a string_view and an empty
 * view for numbers the table lacks. Some texts frame numbers. Quiz category and level names sit at
 * offsets from kStrQuizCategory and kStrQuizLevel, and two update texts stand on either side of a
 * count.
 */
#include "common/stringtable.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(StringTable, TextsStandAsWritten) {
  EXPECT_EQ(LoadResString(200), "Savoria 1999");
  EXPECT_EQ(LoadResString(720), "Savoria 1999 - CD N°1");
  EXPECT_EQ(LoadResString(721), "Vidéothèque - CD N°2");
  // Text 250 holds two paragraphs separated by a blank line; only the ends of each paragraph are
  // checked.
  const std::string_view files = LoadResString(250);
  const auto gap = files.find("\n\n");
  ASSERT_NE(gap, std::string_view::npos);
  EXPECT_TRUE(files.substr(0, gap).starts_with("Les fichiers de Savoria 1999 n'ont pas pu être ouverts."));
  EXPECT_TRUE(files.substr(0, gap).ends_with("mode compatibilité MS-DOS."));
  EXPECT_TRUE(files.substr(gap + 2).starts_with("Nettoyez le CD-ROM, ou installez un driver 32 bits."));
  EXPECT_TRUE(files.ends_with("installez Savoria 1999 en mode \"normal\"."));
  // A number the table lacks gives an empty text, not an error.
  EXPECT_EQ(LoadResString(4), "");
}

// The quiz's names of categories and levels frame numbers the table does not hold.
TEST(StringTable, QuizCategoriesAndLevelsByNumber) {
  // Offset 0 is empty. Categories run from 1 to 8 and levels from 1 to 3, with level 1 the
  // hardest.
  EXPECT_EQ(LoadResString(kStrQuizCategory), "");
  EXPECT_EQ(LoadResString(kStrQuizCategory + 1), "Histoire");
  EXPECT_EQ(LoadResString(kStrQuizCategory + 5), "Société");
  EXPECT_EQ(LoadResString(kStrQuizCategory + 8), "Divers");
  EXPECT_EQ(LoadResString(kStrQuizCategory + 9), "");
  EXPECT_EQ(LoadResString(kStrQuizLevel + 1), "difficile");
  EXPECT_EQ(LoadResString(kStrQuizLevel + 3), "facile");
  EXPECT_EQ(LoadResString(kStrQuizLevel + 4), "");
  EXPECT_TRUE(LoadResString(kStrQuizAskRestart).starts_with("La partie n'est pas terminée."));
  EXPECT_TRUE(LoadResString(kStrQuizWinnerPage).starts_with("BMP:QUIZ_EN:INT:217,264,435,303,120"));
}

// The count stands between two texts; found by number, each text only once the
// table is sorted.
TEST(StringTable, TheUpdateTextsFrameTheCountAndQuoteTheButton) {
  // Text 737 ends before the count and 738 starts after it, so with 3 they give the
  // finished-download message.
  EXPECT_EQ(std::string(LoadResString(737)) + "3" + std::string(LoadResString(738)),
            "Téléchargement terminé :\n\n3 article(s) transféré(s).");
  EXPECT_TRUE(LoadResString(232).ends_with("sur le bouton \"Connecter\" afin d'établir la connexion Internet."));
  EXPECT_TRUE(LoadResString(731).ends_with("\n\n Avant de cliquer sur Démarrer, vous devez établir la connexion "
                                           "avec le serveur de Norvane"));
  // Each of these numbers must hold some text; their wording is not checked.
  for (int number : {227, 228, 229, 230, 730, 732, 733, 734, 735, 736, 739}) EXPECT_NE(LoadResString(number), "") << number;
}

}  // namespace
}  // namespace common
