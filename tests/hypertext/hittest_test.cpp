/*
 * Tests hit testing and link handling of HyperTextClass on a text laid out by RenderFixture:
 * GetLink and GetWord at a point, hover lighting, link enumeration, FindOverlap and FollowLink.
 * GetLink also changes state. It draws the whole run of linked segments in the hit colour, stores
 * the hit segment in HoverIndex and redraws the run in the link colour once the pointer leaves.
 * Inked returns what was drawn since its last call.
 */
#include <gtest/gtest.h>

#include "hypertext/renderfixture.h"

namespace hypertext {
namespace {

using Calls = std::vector<std::string>;

// A link hit includes the left and right edges, x 90 and 390, where GetWord already gives "". Down
// the page, both y 90 and y 330 are outside, so only 91 to 329 hit.
TEST(HitTest, LinksCountTheSideEdgesWordsDoNot) {
  const struct {
    std::string text;
    int x, y;
    std::int32_t link;
    std::string word;
  } cases[] = {
      // "ab " spans 90 to 390 across and 90 to 330 down.
      {"<ART:7@ab >", 200, 200, 7, "ab "},
      {"<ART:7@ab >", 90, 200, 7, ""},
      {"<ART:7@ab >", 390, 200, 7, ""},
      {"<ART:7@ab >", 89, 200, 0, ""},
      {"<ART:7@ab >", 391, 200, 0, ""},
      {"<ART:7@ab >", 200, 90, 0, ""},
      {"<ART:7@ab >", 200, 91, 7, "ab "},
      {"<ART:7@ab >", 200, 330, 0, ""},
      // The blank after a link word is the link's; the blank after a plain word is not.
      {"voir <ART:7@deux mots>", 550, 200, 0, "voir "},
      {"voir <ART:7@deux mots>", 1050, 200, 7, "deux "},
      // Pictures have no text.
      {"<PIP:7>", 100, 100, 7, ""},
      {"<IMG:rm>", 100, 100, 0, ""},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.Layout(c.text);
    EXPECT_EQ(f.engine.GetLink(c.x, c.y), c.link) << c.text << " at " << c.x << "," << c.y;
    EXPECT_EQ(f.engine.GetWord(c.x, c.y), c.word) << c.text << " at " << c.x << "," << c.y;
  }
}

// Segments: "a " 90, "b" 290, "c" 390 (two tags, one target), " " 490,
// "d " 590, "e" 790.
TEST(HitTest, HoverHighlightsAndClearsWholeRuns) {
  // The run is every adjacent segment with target 7, spaces included, so "a ", "b" and "c" light
  // together but "e" past " d " does not. The segment under the pointer is drawn first.
  RenderFixture f;
  f.Layout("<ART:7@a b><ART:7@c> d <ART:7@e>");
  EXPECT_EQ(f.engine.GetLink(300, 100), 7);
  EXPECT_EQ(f.Inked(), (Calls{"text 290,90 u #ff0000 b", "text 390,90 u #ff0000 c", "text 90,90 u #ff0000 a "}));
  EXPECT_EQ(f.engine.HoverIndex(), 1);
  // Another word of the same link: the run lights again and stays lit.
  EXPECT_EQ(f.engine.GetLink(400, 100), 7);
  EXPECT_EQ(f.Inked(), (Calls{"text 390,90 u #ff0000 c", "text 290,90 u #ff0000 b", "text 90,90 u #ff0000 a "}));
  EXPECT_EQ(f.engine.HoverIndex(), 2);
  // Leaving for plain text redraws the run in #0000c0 and sets HoverIndex back to -1.
  EXPECT_EQ(f.engine.GetLink(600, 100), 0);
  EXPECT_EQ(f.Inked(), (Calls{"text 390,90 u #0000c0 c", "text 290,90 u #0000c0 b", "text 90,90 u #0000c0 a "}));
  EXPECT_EQ(f.engine.HoverIndex(), -1);
  EXPECT_EQ(f.engine.GetLink(800, 100), 7);
  EXPECT_EQ(f.Inked(), Calls{"text 790,90 u #ff0000 e"});
}

// Lighting the new link comes before restoring the old one.
TEST(HitTest, MovingToAnotherLinkLightsItBeforeClearingTheOld) {
  RenderFixture f;
  f.Layout("<ART:7@a><ART:8@b>");
  f.engine.GetLink(100, 100);
  f.Inked();
  EXPECT_EQ(f.engine.GetLink(250, 100), 8);
  EXPECT_EQ(f.Inked(), (Calls{"text 190,90 u #ff0000 b", "text 90,90 u #0000c0 a"}));
}

// A tag whose number is not numeric leaves a segment GetLink treats as no link. Pointing at it
// clears the earlier hover, and pointing again draws nothing more.
TEST(HitTest, FaultyLinkIsNoLink) {
  RenderFixture f;
  f.Layout("<ART:7@a> <ART:x@faux>");
  f.engine.GetLink(100, 100);
  f.Inked();
  EXPECT_EQ(f.engine.GetLink(400, 100), 0);
  EXPECT_EQ(f.Inked(), Calls{"text 90,90 u #0000c0 a"});
  EXPECT_EQ(f.engine.GetLink(410, 100), 0);
  EXPECT_EQ(f.Inked(), Calls{});
  EXPECT_EQ(f.engine.HoverIndex(), -1);
}

// After the shorter layout, the hover kept from the longer text points past the new table, and
// ClearLinks must draw nothing for it.
TEST(HitTest, ClearLinksIgnoresAHoverBeyondTheLayout) {
  RenderFixture f;
  f.Layout("a b c <ART:7@d>");
  f.engine.GetLink(700, 100);
  f.Layout("<ART:7@x>");
  f.engine.ClearLinks();
  EXPECT_EQ(f.Inked(), Calls{});
}

// GetNextLink moves a cursor over the segments and returns each link word's target, and LinkType
// reports the kind of the segment it stopped on. Only the first word of the BMP link carries kind
// 2. The web address gives -99 with kind 13, and past the end it returns 0 without moving.
// ResetLinkCheck starts over.
TEST(LinkEnumeration, ReturnsEveryLinkWordWithItsKind) {
  RenderFixture f;
  f.Layout("a <BMP:7@b c> d <WWW:e.fr>");
  EXPECT_EQ(f.engine.LinkType(), 0);
  std::vector<std::pair<std::int32_t, int>> seen;
  for (int i = 0; i < 5; ++i) {
    const std::int32_t target = f.engine.GetNextLink();
    seen.emplace_back(target, f.engine.LinkType());
  }
  // At the end the cursor stays on the last segment, the web address.
  EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, int>>{{7, 2}, {7, 0}, {-99, 13}, {0, 13}, {0, 13}}));
  f.engine.ResetLinkCheck();
  EXPECT_EQ(f.engine.GetNextLink(), 7);
}

// A layout overlaps when its right edge passes the surface width: 29 'w' fit from margin 100 but
// not from 101.
TEST(FindOverlap, ComparesTheRightEdgeWithTheSurfaceWidth) {
  const struct {
    std::string text;
    std::int16_t leftMargin;
    bool overlap;
  } cases[] = {
      {"court", 90, false},
      {std::string(30, 'w'), 90, true},
      {std::string(29, 'w'), 100, false},
      {std::string(29, 'w'), 101, true},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.engine.SetLeftMargin(c.leftMargin);
    f.Layout(c.text);
    EXPECT_EQ(f.engine.FindOverlap(), c.overlap) << c.text << " at " << c.leftMargin;
  }
}

// A click on the left edge of the first segment, as the window does it.
TEST(FollowLink, ActsOnEachKindOfTarget) {
  // ART, PIP and PPP show their document. INT starts its activity as a positive number, so -5
  // gives 5 and the lowest int gives the 32-bit maximum. WWW opens its address without the
  // trailing blank. IMG and a faulty number do nothing.
  const struct {
    std::string text;
    std::vector<std::string> done;
  } cases[] = {
      {"<ART:7@doc>", {"show 7"}},
      {"<PIP:7>", {"show 7"}},
      {"<PPP:8@carte>", {"show 8"}},
      {"<IMG:rm>", {}},
      {"<INT:-5@jeu>", {"activity 5"}},
      {"<INT:-2147483648@jeu>", {"activity 2147483647"}},
      // GetWord would give "" on this edge; the address is the segment's own.
      {"<WWW:http://a.fr>", {"web http://a.fr"}},
      {"<WWW:a.fr >", {"web a.fr"}},
      {"<ART:x@faux>", {}},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    RecordingActions actions;
    f.Layout(c.text);
    const Segment& first = f.engine.Segments().front();
    // FollowLink takes the index that GetLink stored in HoverIndex, so GetLink comes first, at y +
    // 1 because the top edge is outside.
    if (f.engine.GetLink(first.x, first.y + 1) != 0) f.engine.FollowLink(f.engine.HoverIndex(), actions);
    EXPECT_EQ(actions.done, c.done) << c.text;
  }
}

// -1 and 2 lie outside the two-segment table and 0 is the plain "mot ", so only segment 1 acts.
TEST(FollowLink, IgnoresSegmentsWithoutTargetOrOutsideTheTable) {
  RenderFixture f;
  RecordingActions actions;
  f.Layout("mot <ART:7@doc>");
  for (const int segment : {-1, 0, 2}) f.engine.FollowLink(segment, actions);
  EXPECT_EQ(actions.done, std::vector<std::string>{});
  f.engine.FollowLink(1, actions);
  EXPECT_EQ(actions.done, std::vector<std::string>{"show 7"});
}

}  // namespace
}  // namespace hypertext
