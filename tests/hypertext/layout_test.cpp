/*
 * Tests the layout pass of HyperTextClass through LayoutFixture. It covers where each word's
 * segment lands, how returns, bullets, indents, pictures and captions move the cursor, how
 * headings are gathered, and how the surface height and the segment limit are kept. Widths come
 * from the fixture's surface, text starts at 90,90 and a wrapped line lies kLine lower. StyleTable
 * is checked on its own: it derives the per-style fonts and sizes from one base size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "hypertext/layoutfixture.h"

namespace hypertext {
namespace {

constexpr int kLine = LayoutFixture::kLine;

// Keeps only a segment's geometry so cases can compare with ==. PrintTo lets gtest show a mismatch
// as "x,y wxh".
struct Box {
  int x, y, width, height;
  bool operator==(const Box&) const = default;
};

std::vector<Box> Boxes(const std::vector<Segment>& segments) {
  std::vector<Box> boxes;
  for (const Segment& s : segments) boxes.push_back({s.x, s.y, s.width, s.height});
  return boxes;
}

void PrintTo(const Box& b, std::ostream* os) { *os << b.x << ',' << b.y << ' ' << b.width << 'x' << b.height; }

// Each word's width includes its trailing blank. A word that would pass the right limit starts the
// next line at 90, one line lower: 90 becomes 330.
TEST(Layout, PlacesWordsAtTheCursor) {
  const struct {
    std::string text;
    std::vector<Box> boxes;
  } cases[] = {
      // Three 1100-twip words: the third passes 2910 and wraps.
      {"aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa", {{90, 90, 1100, kLine}, {1190, 90, 1100, kLine}, {90, 330, 1000, kLine}}},
      // A word wider than the line overhangs at the line start; the next one wraps.
      {std::string(40, 'w') + " b", {{90, 90, 4100, kLine}, {90, 330, 100, kLine}}},
      // Two returns move down three half lines each time; an empty word marks each.
      {"a\r\rb", {{90, 90, 100, kLine}, {90, 450, 0, kLine}, {90, 810, 100, kLine}}},
      {"a\r\nb", {{90, 90, 100, kLine}, {90, 450, 100, kLine}}},
      {"a  b", {{90, 90, 200, kLine}, {290, 90, 100, kLine}, {390, 90, 100, kLine}}},
      // A hanging bullet: the text and its wrapped lines start one "W" in.
      {"<BU+>aaaaaaaaaaaaaaaaaaaaaaaaaaa bb", {{90, 90, 100, kLine}, {190, 90, 2800, kLine}, {190, 330, 200, kLine}}},
      {"<EZ+>a\rb<EZ-><EZ->\rc", {{290, 90, 100, kLine}, {290, 450, 100, kLine}, {390, 450, 0, kLine}, {90, 810, 100, kLine}}},
      {"<EZ+><BU->a\rb", {{290, 90, 100, kLine}, {90, 450, 100, kLine}}},
      // The icon of a link's first word adds 12 pixels.
      {"<BMP:7@deux mots>", {{90, 90, 680, kLine}, {770, 90, 400, kLine}}},
  };
  for (const auto& c : cases) {
    LayoutFixture f;
    EXPECT_EQ(Boxes(f.Layout(c.text)), c.boxes) << c.text;
  }
}

// The picture keeps its own size of 300x600 at the line top. The words after it sit so that their
// line's bottom meets the picture's bottom (690 - kLine = 450), and the next wrapped line starts
// at 690.
TEST(Layout, InlinePicturesSitOnTheLineTop) {
  LayoutFixture f;
  f.pictures.documents[7] = {300, 600};
  const auto segments = f.Layout("a <PIP:7>b aaaaaaaaaaaaaaaaaaaa c");
  ASSERT_EQ(segments.size(), 5u);
  EXPECT_EQ(Boxes(segments), (std::vector<Box>{{90, 90, 200, kLine},
                                               {290, 90, 300, 600},
                                               {590, 450, 200, kLine},
                                               {790, 450, 2100, kLine},
                                               {90, 690, 100, kLine}}));
  EXPECT_EQ(segments[1].kind, kPictureKind);
  EXPECT_EQ(segments[1].target, 7);
  EXPECT_EQ(f.pictures.loads, std::vector<std::string>{"doc 7 -> pip0"});
}

// After a PPP picture the line ends. The caption in style 9 and the rest of the text continue at
// 750, below the picture's bottom at 690. The IMG picture takes its own 450x300.
TEST(Layout, CaptionedPictureEndsTheLine) {
  LayoutFixture f;
  f.pictures.documents[7] = {300, 600};
  const auto segments = f.Layout("x <PPP:7@Une carte> y<IMG: rm >");
  EXPECT_EQ(Boxes(segments), (std::vector<Box>{{90, 90, 200, kLine},
                                               {290, 90, 300, 600},
                                               {90, 750, 400, kLine},
                                               {490, 750, 500, kLine},
                                               {990, 750, 100, kLine},
                                               {1090, 750, 100, kLine},
                                               {1190, 750, 450, 300}}));
  EXPECT_EQ(f.Describe(), "x /1|/1>7#100|Une /9|carte/9| /1|y/1|/1#101");
  EXPECT_EQ(f.pictures.loads, (std::vector<std::string>{"doc 7 -> pip0", "bmp rm -> pip1"}));
}

// Only five pictures are loaded, so the sixth PIP and the PPP picture get no picture segment,
// though the caption "fin" still does.
TEST(Layout, PicturesBeyondTheFiveBoxesAreLeftOut) {
  LayoutFixture f;
  f.Layout("<PIP:1><PIP:2><IMG:a><PIP:4><PIP:5><PIP:6><PPP:7@fin>");
  EXPECT_EQ(f.Describe(), "/1>1#100|/1>2#101|/1#102|/1>4#103|/1>5#104|fin/9");
  EXPECT_EQ(f.pictures.loads.size(), 5u);
}

// Found by fuzzing: a picture as large as the int range pushed the caption's
// line top past it.
TEST(Layout, HugePicturesStopTheCursorAtTheEndOfTheRange) {
  LayoutFixture f;
  f.pictures.documents[7] = {INT_MAX, INT_MAX};
  f.pictures.documents[8] = {-8, 8};
  const auto segments = f.Layout(
      "<BU+>un<BU->\r<EZ+>deux<EZ->\r<PIP:7>a<PPP:8@L\xe9gende> <IMG: rm ><SND:gong>");
  // No y may go negative, and the caption below the INT_MAX-high picture stops at INT_MAX instead
  // of wrapping.
  for (const Segment& s : segments) EXPECT_GE(s.y, 0) << s.text;
  const auto caption = std::find_if(segments.begin(), segments.end(), [](const Segment& s) { return s.style == 9; });
  ASSERT_NE(caption, segments.end());
  EXPECT_EQ(caption->y, INT_MAX);
  EXPECT_EQ(caption->x, 90);
}

// Heading words on one line merge into one entry carrying that line's y, and a wrap starts a new
// entry. U1 gives style 3 and U2 style 2, and entries are numbered from 1.
TEST(Layout, HeadingWordsOfOneLineMerge) {
  LayoutFixture f;
  f.Layout("<U1+>Trois mots ici<U1->\r<U2+>aaaaaaaaaaaaaaaaaaaaaaaaaa suite<U2->");
  const Headings& headings = f.module.Headings;
  ASSERT_EQ(headings.Count(), 3u);
  EXPECT_EQ(headings.Entry(1).text, "Trois mots ici");
  EXPECT_EQ(headings.Entry(1).style, 3);
  EXPECT_EQ(headings.Entry(1).y, 90);
  EXPECT_EQ(headings.Entry(2).text, "aaaaaaaaaaaaaaaaaaaaaaaaaa");
  EXPECT_EQ(headings.Entry(2).style, 2);
  EXPECT_EQ(headings.Entry(2).y, 450);
  EXPECT_EQ(headings.Entry(3).text, "suite");
  EXPECT_EQ(headings.Entry(3).y, 450 + kLine);
}

// Laying out an empty text changes neither the segments nor SieheMax.
TEST(Layout, EmptyTextKeepsThePreviousLayout) {
  LayoutFixture f;
  f.Layout("a <WWW:x.fr>");
  f.Layout("");
  EXPECT_EQ(f.Describe(), "a /1|x.fr/7>-99#13");
  EXPECT_EQ(f.engine.SieheMax(), 1);
}

// The height is the last line's top (450) plus one line plus 90.
TEST(Layout, SurfaceHeightFollowsTheText) {
  LayoutFixture f;
  f.Layout("a\rb");
  EXPECT_EQ(f.engine.DestHeight(), 450 + kLine + 90);
}

// The text before an unclosed tag is what the reader sees: the surface must be
// as high as it, whatever the text laid out before, and its sound must play.
TEST(Layout, AnUnclosedTagStillEndsThePassProperly) {
  LayoutFixture f;
  f.Layout("a\rb\rc\rd\re");
  f.Layout("<SND:gong>x\ry <BD+");
  EXPECT_EQ(f.Describe(), "x/1|y /1");
  EXPECT_EQ(f.engine.DestHeight(), 450 + kLine + 90);
  EXPECT_EQ(f.effects.played, std::vector<std::string>{"gong"});
  EXPECT_EQ(f.messages.texts, std::vector<std::string>{"'<' sans '<'"});
}

// A handler reached from inside a pass (a message box's event loop, a timer)
// may ask for another layout; the running pass must not lose its table.
TEST(Layout, ALayoutAskedForDuringALayoutIsRefused) {
  // The pass must keep its own text and segments even though ShowError asks for a whole new layout
  // from inside it, and LayingOut must be false after it returns.
  struct Reentering : MessageSink {
    HyperTextClass* engine = nullptr;
    int calls = 0;
    void ShowError(const std::string&) override {
      ++calls;
      engine->SetText("autre texte");
      engine->Preformat();
      engine->Draw();
      engine->Render();
    }
  } sink;
  LayoutFixture f;
  HyperTextClass engine{f.surface, {sink, f.pictures, f.effects, f.module}};
  sink.engine = &engine;
  engine.SetFontSize(12);
  engine.SetText("un <ART:3 sans fin> deux trois");
  engine.Preformat();
  EXPECT_EQ(sink.calls, 1);  // "'@' incorrect"
  std::string words;
  for (const Segment& s : engine.Segments()) words += s.text;
  // The faulty tag becomes the error marker, and the words after it are still laid out.
  EXPECT_EQ(words, "un ##FEHLER## deux trois");
  EXPECT_FALSE(engine.LayingOut());
}

// A pass cut at the segment limit ends every enclosing pass too, whatever tag
// happens to straddle the limit, so "..." comes once, last, inside the table.
TEST(Layout, SegmentLimitCutsOnceInsideNestedPasses) {
  const char* tails[] = {"<ART:1@x y z w>", "<PPP:2@x y z>", "<WWW:a b c d>", "<PIP:3><PIP:3>", "<BU+><BU+>",
                         "\r\r\r", "<SKA><SGA><SKA>"};
  // From 4990 to 4999 leading words, the limit falls at every point of each tail, so each tag kind
  // is cut partway at least once.
  for (const char* tail : tails) {
    for (int words = 4990; words <= 4999; ++words) {
      std::string text;
      for (int i = 0; i < words; ++i) text += "a ";
      LayoutFixture f;
      const auto segments = f.Layout(text + tail + " b c d e f g h i j k l");
      // The table may pass kSegmentCut but never kSegmentCapacity.
      ASSERT_LE(segments.size(), kSegmentCapacity) << tail << ' ' << words;
      EXPECT_GT(segments.size(), kSegmentCut) << tail << ' ' << words;
      EXPECT_EQ(segments.back().text, "...") << tail << ' ' << words;
      EXPECT_EQ(std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.text == "..."; }), 1)
          << tail << ' ' << words;
    }
  }
}

// Scales every width and counts the calls, so a test sees both whether words are measured again
// and which widths the layout used.
struct CountingSurface : testsupport::FakeSurface {
  explicit CountingSurface(int scale) : FakeSurface(LayoutFixture::kWidth, 4000), factor(scale) {}
  int TextWidth(std::string_view text) const override {
    ++measured;
    return FakeSurface::TextWidth(text) * factor;
  }
  int factor;
  // mutable because TextWidth is const.
  mutable int measured = 0;
};

// A second layout on the same surface measures nothing again. After SetDest to the doubling
// surface, the widths double, 300 to 600 and 200 to 400, so stored widths are tied to their
// surface.
TEST(Layout, WordsAreMeasuredAgainOnlyForAnotherSurface) {
  LayoutFixture f;
  CountingSurface narrow(1), wide(2);
  f.engine.SetDest(narrow);
  f.Layout("ab ab <BD+>ab");
  const int first = narrow.measured;
  f.Layout("ab ab <BD+>ab");
  EXPECT_EQ(narrow.measured, first);
  f.engine.SetDest(wide);
  EXPECT_EQ(Boxes(f.Layout("ab ab <BD+>ab")),
            (std::vector<Box>{{90, 90, 600, kLine}, {690, 90, 600, kLine}, {1290, 90, 400, kLine}}));
}

// From base 12, rows 1 to 9 get their sizes, with 16 for row 3 and 8 for row 9. Rows 11 to 19 copy
// them in kHitColour, and row 21 is empty.
TEST(StyleTable, DerivesNineStylesAndTheirRedCopies) {
  StyleTable table;
  table.Build(12);
  const int sizes[] = {10, 12, 16, 10, 10, 10, 10, 10, 8};
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(table.Row(n).size, sizes[n - 1]) << n;
    EXPECT_EQ(table.Row(n + 10).size, sizes[n - 1]) << n;
    EXPECT_EQ(table.Row(n + 10).colour, kHitColour) << n;
  }
  EXPECT_EQ(table.Row(7).fontName, "Courier New");
  EXPECT_TRUE(table.Row(4).underline && table.Row(2).bold && table.Row(5).italic && !table.Row(6).italic);
  EXPECT_EQ(RgbOf(table.Row(4).colour), 0x0000C0u);
  EXPECT_EQ(RgbOf(table.Row(14).colour), 0xFF0000u);
  EXPECT_EQ(table.Row(21).fontName, "");
}

// A new engine builds its table even for size 0, and 14 gives row 3 size 18, four above the base
// as with 12.
TEST(StyleTable, FirstSizeAlwaysBuilds) {
  LayoutFixture f;
  testsupport::FakeSurface surface(1000, 1000);
  ModuleState module;
  HyperTextClass fresh(surface, {f.messages, f.pictures, f.effects, module});
  fresh.SetFontSize(0);
  EXPECT_EQ(fresh.Styles().Row(1).fontName, "Arial");
  fresh.SetFontSize(14);
  EXPECT_EQ(fresh.Styles().Row(3).size, 18);
}

}  // namespace
}  // namespace hypertext
