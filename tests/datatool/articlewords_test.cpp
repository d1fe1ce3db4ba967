/*
 * Checks how an article body becomes its index words, listed in order of first appearance with
 * repeats removed. Words are lower-cased and one-letter words dropped. An apostrophe or hyphen
 * compound is kept whole and followed by its parts. The text shown by ART links stays, while
 * formatting tags, CF, SY and WWW spans, and everything after an unclosed tag are left out.
 */
#include "datatool/articlewords.h"

#include <gtest/gtest.h>

namespace datatool {
namespace {

using Words = std::vector<std::string>;

TEST(ArticleWords, CutsWhatTheReaderSees) {
  const struct {
    const char* body;
    Words words;
  } cases[] = {
      {"Le Volcan, la LAVE.", {"le", "volcan", "la", "lave"}},
      {"\xc9t\xe9 \xe0 \xc9vian", {"\xe9t\xe9", "\xe9vian"}},  // accents lower-cased, one-letter words left out
      {"l'eau Jean-Jacques", {"l'eau", "eau", "jean-jacques", "jean", "jacques"}},
      {"\xab" "citation\xbb 1789", {"\xab" "citation\xbb", "citation", "1789"}},
      {"<U1+>Titre<U1-> <BD+>gras<BD->suite", {"titre", "gras", "suite"}},
      {"vers <ART:12@la grotte orn\xe9" "e> puis", {"vers", "la", "grotte", "orn\xe9" "e", "puis"}},
      {"<CF+><ART:5@voisin><ART:6@autre><CF->texte", {"texte"}},
      {"<SY+>abg<SY-> lettres <WWW:www.exemple.fr> fin", {"lettres", "fin"}},
      {"a <SKA>b<SGA> cd", {"cd"}},
      {"mot mot MOT\r\nmot", {"mot"}},
      {"fin <BD+sans fermeture", {"fin"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ArticleWords(c.body), c.words) << c.body;
}

TEST(ArticleWords, LeavesOutWhatNoEntryCanHold) {
  // A 300-letter word is dropped while its neighbour stays; an unclosed CF span yields no words at
  // all.
  const std::string longWord(300, 'x');
  EXPECT_EQ(ArticleWords("court " + longWord), Words{"court"});
  EXPECT_TRUE(ArticleWords("").empty());
  EXPECT_TRUE(ArticleWords("<CF+>jamais ferm\xe9").empty());
}

}  // namespace
}  // namespace datatool
