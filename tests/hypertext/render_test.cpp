#include <gtest/gtest.h>

#include <algorithm>

#include "hypertext/renderfixture.h"

namespace hypertext {
namespace {

using Calls = std::vector<std::string>;

// The texts printed, joined by "|".
std::string Printed(const Calls& calls) {
  std::string out;
  for (const std::string& call : calls) {
    if (call.rfind("text ", 0) != 0) continue;
    if (!out.empty()) out += '|';
    out += call.substr(call.find(' ', call.find('#')) + 1);
  }
  return out;
}

TEST(Draw, ScrollRangeFollowsTextAndContainerHeights) {
  const struct {
    int textHeight;
    int containerHeight;
    std::string scroll;
  } cases[] = {
      {10000, 4000, "at 3000 h 4000; max 200 small 33"},
      // 186.7 steps and a quarter box of 36.7 steps round up, not down.
      {10000, 4400, "at 3000 h 4400; max 187 small 37"},
      // 200.5 and 201.5 steps go to the even neighbour.
      {10015, 4000, "at 3000 h 4000; max 200 small 33"},
      {10045, 4000, "at 3000 h 4000; max 202 small 33"},
      {4000, 4000, "at 3000 h 4000; off"},
      {420, 4000, "at 3000 h 4000; off"},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.frame.containerHeight = c.containerHeight;
    // One line: its top margin, its height and the bottom margin make the text's height.
    f.engine.SetBottomMargin(static_cast<std::int16_t>(c.textHeight - 90 - LayoutFixture::kLine));
    f.engine.SetText("a");
    f.engine.Draw();
    EXPECT_EQ(f.frame.scroll, c.scroll) << c.textHeight << " in " << c.containerHeight;
    EXPECT_EQ(f.surface.ScaleHeight(), c.textHeight);
  }
}

TEST(Draw, FitsTheSurfaceBesideTheScrollBarThenClearsAndRenders) {
  RenderFixture f;
  f.frame.containerWidth = 2300;
  f.engine.SetText("aaaaaaaaaa aaaaaaaaaa");
  f.engine.Draw();
  EXPECT_EQ(f.surface.ScaleWidth(), 2000);
  EXPECT_EQ(f.frame.scroll, "at 2000 h 4000; off");
  EXPECT_EQ(f.Drawn(), (Calls{"fill 0,0 2000,660 #ffffff", "text 90,90 - #000000 aaaaaaaaaa ",
                              "text 90,330 - #000000 aaaaaaaaaa"}));
  EXPECT_EQ(f.engine.HoverIndex(), -1);
}

// Lines at 90, 450, 810, 1170, 1530 and 1890, each 240 high.
TEST(Render, DrawsTheVisiblePartAndTheBandAboveIt) {
  const struct {
    int destTop;
    int containerHeight;
    std::string printed;
  } cases[] = {
      {0, 100, "a"},
      {0, 90, ""},
      // The band starts at 690, where b ends; the window ends at 1530, where e starts.
      {-990, 540, "c|d"},
      {-989, 540, "b|c|d"},
      {-991, 540, "c|d|e"},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.frame.destTop = c.destTop;
    f.frame.containerHeight = c.containerHeight;
    f.Layout("a\rb\rc\rd\re\rf");
    f.engine.Render();
    EXPECT_EQ(Printed(f.Drawn()), c.printed) << c.destTop << " " << c.containerHeight;
  }
}

TEST(Render, DrawsSegmentsInTheirColours) {
  const struct {
    std::string text;
    Calls calls;
  } cases[] = {
      {"Le <EM+>nom<EM->", {"text 90,90 - #000000 Le ", "text 390,90 i #000000 nom"}},
      // The icon stands (240 - 12 pixels) / 2 below the line top; the text 12 pixels right.
      {"<BMP:6@deux mots>",
       {"image 90,120 icon2", "text 270,90 u #0000c0 deux ", "text 770,90 u #0000c0 mots"}},
      {"<PIP:6>", {"image 90,90 pip0"}},
      {"<ART:5@vu >et", {"text 90,90 u #808080 vu ", "text 390,90 - #000000 et"}},
      // The history's unused slots hold 0; a faulty link to 0 is still unvisited.
      {"<ART:x@faux>", {"text 90,90 u #0000c0 faux"}},
      {"<WWW:a.fr>", {"image 90,120 icon13", "text 270,90 u #0000c0 a.fr"}},
      {"<ART:6@un mot>", {"text 90,90 u #0000c0 un ", "text 390,90 u #ff0000 mot"}},
      {"<ART:5@mot>", {"text 90,90 u #ff0000 mot"}},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.visited.idents = {0, 5};
    f.engine.SetSearchHits(SearchHits({"mot"}));
    f.Layout(c.text);
    f.engine.Render();
    EXPECT_EQ(f.Drawn(), c.calls) << c.text;
  }
}

TEST(Render, WebLinksAreDrawnInCourierBeforeAndAfterHovering) {
  RenderFixture f;
  f.Layout("<WWW:a.fr>");
  f.engine.Render();
  f.engine.GetLink(100, 100);
  f.engine.GetLink(100, 3000);
  EXPECT_EQ(f.surface.printFonts, (std::vector<std::string>{"Courier New", "Courier New", "Courier New"}));
}

// A text left in a heading style must not move the icons: both the paint and
// the hover measure the offset in style 1 (10 points, 300 high here).
TEST(Render, IconOffsetIsMeasuredInTheBaseStyle) {
  RenderFixture f;
  f.surface.heightPerPoint = 30;
  f.Layout("<BMP:6@x> <U1+>Titre");
  f.engine.Render();
  f.engine.GetLink(100, 100);
  const Calls drawn = f.Drawn();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "image 90,150 icon2"), 2) << ::testing::PrintToString(drawn);
}

TEST(Render, ForgetsTheHoveredLink) {
  RenderFixture f;
  f.Layout("<ART:6@lien>");
  ASSERT_EQ(f.engine.GetLink(100, 100), 6);
  f.engine.Render();
  EXPECT_EQ(f.engine.HoverIndex(), -1);
  EXPECT_EQ(f.Drawn(), (Calls{"fill 90,90 490,330 #ffffff", "text 90,90 u #ff0000 lien", "text 90,90 u #0000c0 lien"}));
  // Leaving clears nothing more, and the next move over the link lights it again.
  f.engine.GetLink(100, 3000);
  EXPECT_EQ(f.Drawn(), Calls{});
  f.engine.GetLink(100, 100);
  EXPECT_EQ(f.Drawn(), (Calls{"fill 90,90 490,330 #ffffff", "text 90,90 u #ff0000 lien"}));
}

// Each redraw clears the word's box first: antialiased text drawn over itself
// in another colour would keep a fringe of the old one.
TEST(RenderSingle, HoveredLinksTurnRedAndReturnToTheirColour) {
  const struct {
    std::string text;
    Calls hovered;
    Calls left;
  } cases[] = {
      {"<ART:5@vu>", {"fill 90,90 290,330 #ffffff", "text 90,90 u #ff0000 vu"},
       {"fill 90,90 290,330 #ffffff", "text 90,90 u #808080 vu"}},
      {"<ART:6@non>", {"fill 90,90 390,330 #ffffff", "text 90,90 u #ff0000 non"},
       {"fill 90,90 390,330 #ffffff", "text 90,90 u #0000c0 non"}},
      {"<WWW:a.fr>",
       {"fill 90,90 670,330 #ffffff", "image 90,120 icon13", "text 270,90 u #ff0000 a.fr"},
       {"fill 90,90 670,330 #ffffff", "image 90,120 icon13", "text 270,90 u #0000c0 a.fr"}},
      // Search hits inside labels come back in the link's colour, not red.
      {"<ART:6@mot>", {"fill 90,90 390,330 #ffffff", "text 90,90 u #ff0000 mot"},
       {"fill 90,90 390,330 #ffffff", "text 90,90 u #0000c0 mot"}},
      {"<ART:5@mot>", {"fill 90,90 390,330 #ffffff", "text 90,90 u #ff0000 mot"},
       {"fill 90,90 390,330 #ffffff", "text 90,90 u #808080 mot"}},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.visited.idents = {5};
    f.engine.SetSearchHits(SearchHits({"mot"}));
    f.Layout(c.text);
    f.engine.GetLink(100, 100);
    EXPECT_EQ(f.Drawn(), c.hovered) << c.text;
    f.engine.GetLink(100, 3000);
    EXPECT_EQ(f.Drawn(), c.left) << c.text;
  }
}

TEST(RenderSingle, PicturesAreFramedInRedWhileHovered) {
  RenderFixture f;
  f.pictures.documents[7] = {300, 600};
  f.Layout("<PIP:7>");
  EXPECT_EQ(f.engine.GetLink(100, 100), 7);
  // A 2-pixel frame from 1 pixel inside the picture's corners.
  EXPECT_EQ(f.Drawn(), (Calls{"fill 105,105 375,135 #ff0000", "fill 105,645 375,675 #ff0000",
                              "fill 105,135 135,645 #ff0000", "fill 345,135 375,645 #ff0000"}));
  f.engine.GetLink(100, 3000);
  EXPECT_EQ(f.Drawn(), Calls{"image 90,90 pip0"});
}

TEST(RenderSingle, DrawsNothingOutsideTheWindowOrTheTable) {
  RenderFixture f;
  f.engine.RenderSingle(0, true);
  f.frame.containerHeight = 700;
  f.Layout("a\rb\rc");
  for (const int index : {-1, 3, 2}) f.engine.RenderSingle(index, true);
  EXPECT_EQ(f.Drawn(), Calls{});
  f.engine.RenderSingle(1, true);
  EXPECT_EQ(f.Drawn(), (Calls{"fill 90,450 190,690 #ffffff", "text 90,450 - #ff0000 b"}));
}

}  // namespace
}  // namespace hypertext
