/*
 * Checks how the engine's layout turns markup into segments, error messages and side tables. Each
 * case lays out a string in a fresh LayoutFixture and compares Describe() and the recorded
 * messages with the expected ones. The other tests read segment positions, the see-also table
 * filled from <CF+> blocks and web tags, and the limits of the see-also and heading tables. They
 * also cover sound playback and search-hit styles.
 */
#include <gtest/gtest.h>

#include "hypertext/layoutfixture.h"

namespace hypertext {
namespace {

using Messages = std::vector<std::string>;

TEST(Markup, LaysOutTagsAsTheirSegments) {
  const struct {
    const char* text;
    const char* segments;
    Messages messages;
  } cases[] = {
      // Styles switch without nesting: closing italic falls back to plain, not bold.
      {"<BD+>a <EM+>b <EM->c<BD->", "a /6|b /5|c/1", {}},
      {"<BD+xyz>a<U1+>b<U1->c<SM+>d", "a/6|b/3|c/1|d/9", {}},
      {"a<SKA>b<SGA>c", "a/1|</1|b/1|>/1|c/1", {}},
      {"<ART:12>x", "##FEHLER##/4|x/1", {"'@' incorrect"}},
      {"<ART:12@>", "##FEHLER##/4>12", {"Lien incorrect"}},
      {"<ART: 12@Paris>", "Paris/4>12", {}},
      {"<INT:-3@Jeu>", "Jeu/4>-3#10", {}},
      {"<BMP:7@deux mots> fin", "deux /4>7#2|mots/4>7| /1|fin/1", {}},
      {"<art:12@Paris>x", "x/1", {}},
      {"<CD2:4@Label>", "", {}},
      {"<XYZ:4@Label>y", "y/1", {}},
      {"<WWW:www.a.fr>", "www.a.fr/7>-99#13", {}},
      // An empty address places nothing, and its icon must not land on the next word.
      {"<WWW>x", "x/1", {}},
      {"ab <BD+", "ab /1", {"'<' sans '<'"}},
      {"ab<", "ab/1", {"'<' sans '<'"}},
      // A "<" in a label opens a tag that cannot close: only the label's pass ends.
      {"<ART:3@a<b>c", "a/4>3|c/1", {"'<' sans '<'"}},
      {"a\nb", "ab/1", {}},
      {"<CF+><ART:5@X><CF->\r\n\r\n  Texte", "Texte/1", {}},
      {"<CF->a<CF+><ART:1@b>", "a/1", {}},
      {"<PPP:7>", "/1>7#100|##FEHLER##/9", {"'@' incorrect"}},
  };
  for (const auto& c : cases) {
    // A new fixture per case, so messages and module state from one case never reach the next.
    LayoutFixture f;
    f.Layout(c.text);
    EXPECT_EQ(f.Describe(), c.segments) << c.text;
    EXPECT_EQ(f.messages.texts, c.messages) << c.text;
  }
}

TEST(Markup, SkaAndSgaStandWithoutBlanks) {
  LayoutFixture f;
  const auto segments = f.Layout("a<SKA>b<SGA>c");
  ASSERT_EQ(segments.size(), 5u);
  // With the 90-twip left margin and 100 twips per byte, segment i starts at 90 + 100 * i. The
  // third, "b", starts at 290, so no blank separates the bracket segments.
  for (std::size_t i = 0; i < segments.size(); ++i) EXPECT_EQ(segments[i].x, 90 + 100 * int(i));
}

TEST(Markup, SeeAlsoEntriesComeFromTheBlockAndWebTags) {
  LayoutFixture f;
  f.Layout("<CF+>Voir <art:12@Paris> <Bmp:7@Carte><wav:3>\r<www:x.fr><ab><CF->Texte <WWW:y.fr>");
  ASSERT_EQ(f.engine.SieheMax(), 5);
  const struct { std::uint8_t kind; const char* label; std::int32_t target; } expected[] = {
      {1, "Paris", 12}, {2, "Carte", 7}, {3, "##FEHLER##", 0}, {0, "x.fr", 0}, {0, "y.fr", 0}};
  for (std::uint8_t n = 1; n <= 5; ++n) {
    EXPECT_EQ(f.engine.SieheTyp(n), expected[n - 1].kind) << int(n);
    EXPECT_EQ(f.engine.SieheBezeichnung(n), expected[n - 1].label) << int(n);
    EXPECT_EQ(f.engine.SieheLink(n), expected[n - 1].target) << int(n);
  }
  EXPECT_EQ(f.messages.texts, Messages{"'@' incorrect"});
  EXPECT_EQ(f.Describe(), "Texte /1|y.fr/7>-99#13");
  // An index past SieheMax gives an empty label.
  EXPECT_EQ(f.engine.SieheBezeichnung(6), "");
}

TEST(Markup, UnclosedSeeAlsoBlockHidesTheRestButKeepsItsEntries) {
  LayoutFixture f;
  f.Layout("a <CF+><ART:2@b> c");
  EXPECT_EQ(f.Describe(), "a /1");
  EXPECT_EQ(f.engine.SieheMax(), 1);
}

TEST(Markup, SeeAlsoAndHeadingTablesDropTheSurplus) {
  LayoutFixture f;
  std::string block = "<CF+>", headings;
  for (int i = 0; i < 150; ++i) block += "<ART:" + std::to_string(i + 1) + "@x>";
  for (int i = 0; i < 60; ++i) headings += "<U2+>h" + std::to_string(i) + "<U2->\r";
  f.Layout(block + "<CF->" + headings);
  // Of 150 links only the first 100 are kept, and of 60 headings only 50, the last being h49, with
  // entries numbered from 1.
  EXPECT_EQ(f.engine.SieheMax(), 100);
  EXPECT_EQ(f.engine.SieheLink(100), 100);
  EXPECT_EQ(f.module.Headings.Count(), 50u);
  EXPECT_EQ(f.module.Headings.Entry(50).text, "h49");
}

TEST(Markup, SoundPlaysWhenItsPassEnds) {
  LayoutFixture f;
  f.Layout("a <SND:gong>b <ART:1@c> d");
  EXPECT_EQ(f.effects.played, Messages{"gong"});
  EXPECT_EQ(f.module.PendingSound, "");
}

TEST(Markup, SearchHitsTurnRed) {
  LayoutFixture f;
  // The terms are given in lower case yet match the capitalised words of the text; hit words get
  // style 11, and a hit inside a link label gets style 14.
  f.engine.SetSearchHits(SearchHits({"paris", "\xE9t\xE9"}));
  f.Layout("(Paris), \xC9T\xC9 <ART:3@PARIS!> parisien");
  EXPECT_EQ(f.Describe(), "(Paris), /11|\xC9T\xC9 /11|PARIS!/14>3| /1|parisien/1");
}

}  // namespace
}  // namespace hypertext
