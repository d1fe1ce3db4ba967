/*
 * Tests HyperPageClass, which takes a page script through Preformat and then answers pointer
 * moves, presses, releases, timer ticks and repaints by calling its PageHost. RecordingHost turns
 * every host call into one text line, so each test compares the exact order of copies, pictures,
 * sounds and pointer shapes. Preformat comes first, and the expected sequences require that the
 * old spot is restored before the new spot's look is drawn. MemoryTest runs a card game in which
 * each card names a partner and the page counts pairs up to the script's wanted number.
 */
#include "hyperpage/hyperpageclass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hyperpage {
namespace {

// Records what the page draws and plays, one line per call.
class RecordingHost : public PageHost {
 public:
  // The log gives source corner, size and destination, so restoring from the page picture shows
  // equal source and destination, as in "copy 0,0 10x10 to 0,0".
  void CopyPicture(int sx, int sy, int w, int h, int dx, int dy) override {
    calls.push_back("copy " + std::to_string(sx) + "," + std::to_string(sy) + " " + std::to_string(w) + "x" +
                    std::to_string(h) + " to " + std::to_string(dx) + "," + std::to_string(dy));
  }
  // Claims a 10 by 10 box at the drawing point. The page copies this box back when it takes the
  // picture away, as in "copy 100,200 10x10 to 100,200".
  PageRect DrawPicture(const std::string& name, int x, int y) override {
    calls.push_back("picture " + name);
    return PageRect{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + 10),
                    static_cast<std::int16_t>(y + 10)};
  }
  void PlayEffect(const std::string& name) override { calls.push_back("play " + name); }
  void PlayEffectNoStop(const std::string& name) override { calls.push_back("hover " + name); }
  void SetHandPointer(bool hand) override { calls.push_back(hand ? "hand" : "arrow"); }

  // Returns the calls so far and empties the log, so each check sees only what followed the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// host is declared before page, so it is built first and is already there when page is bound to
// it.
class HyperPageTest : public ::testing::Test {
 protected:
  RecordingHost host;
  HyperPageClass page{host};
};

// Preformat accepts a script only if it names a picture, and the bmp command word matches in any
// case.
TEST_F(HyperPageTest, PageWithoutPictureIsRefused) {
  EXPECT_FALSE(page.Preformat("snd:vent:lnk:1,1,50,50,1001,sil,sil"));
  EXPECT_TRUE(page.Preformat("BMP:fond"));
}

// Spots are tried from the last one back, so where spots 1 and 2 overlap, at 60,60, spot 2 wins. A
// point on the left or right edge (x 10 or 100) is outside. Spot 3, whose right edge lies left of
// its left edge, is never hit, so 25,35 finds spot 1.
TEST_F(HyperPageTest, LaterSpotWinsAndEdgesAreOutside) {
  page.Preformat("bmp:p:lnk:10,10,100,100,1,sil,sil:lnk:50,50,150,150,2,sil,sil:lnk:30,30,20,40,3,sil,sil");
  struct Case {
    int x, y, spot;
  };
  for (const Case c : {Case{60, 60, 2}, Case{20, 20, 1}, Case{120, 120, 2}, Case{10, 20, 0}, Case{100, 40, 0},
                       Case{25, 35, 1}, Case{200, 200, 0}}) {
    EXPECT_EQ(page.SpotAt(c.x, c.y), c.spot) << c.x << "," << c.y;
  }
}

// Entering a spot copies its look from the same column 386 rows lower. It then plays the hover
// sound without stopping others and shows the hand; "sil" plays nothing. Moving on restores the
// old spot before the new look is drawn. The ror spot also draws its picture at 100,200, and
// leaving all spots removes that picture's box and shows the arrow.
TEST_F(HyperPageTest, MovingAcrossSpotsRestoresBeforeTheNextLook) {
  page.Preformat("bmp:p:lnk:0,0,10,10,1,bip,sil:ror:10,0,20,10,100,200,lune,sil,sil");
  page.MouseMove(5, 5);
  EXPECT_EQ(host.Take(), (Calls{"copy 0,386 10x10 to 0,0", "hover bip", "hand"}));
  page.MouseMove(6, 6);  // the same spot: nothing again
  EXPECT_TRUE(host.Take().empty());
  page.MouseMove(15, 5);
  EXPECT_EQ(host.Take(), (Calls{"copy 0,0 10x10 to 0,0", "copy 10,386 10x10 to 10,0", "hand", "picture lune"}));
  page.MouseMove(300, 300);
  EXPECT_EQ(host.Take(), (Calls{"copy 10,0 10x10 to 10,0", "copy 100,200 10x10 to 100,200", "arrow"}));
  EXPECT_EQ(page.CurrentSpot(), 0);
}

// A release either returns an action for the caller or acts at once. Link, activity, program and
// inline spots return their kind with a target or name. Activity 0 and the pip spot return
// nothing, and the pip draws its picture at 5,6.
TEST_F(HyperPageTest, ClicksCarryOutTheirKinds) {
  page.Preformat(
      "bmp:p:lnk:0,0,10,10,74739,sil,clic:int:10,0,20,10,0,sil,clic:int:20,0,30,10,11,sil,sil:"
      "exe:30,0,40,10,engrenages,sil,sil:pip:40,0,50,10,5,6,vase,sil,sil:inl:50,0,60,10,1001,sil,sil");
  struct Case {
    int x;
    std::optional<SpotAction> action;
    Calls calls;
  };
  const Case cases[] = {
      {5, SpotAction{SpotKind::Link, 74739, ""}, {"play clic", "copy 0,386 10x10 to 0,0"}},
      // Activity 0 plays its sound and keeps its pressed look.
      {15, std::nullopt, {"play clic"}},
      {25, SpotAction{SpotKind::Activity, 11, ""}, {"copy 20,386 10x10 to 20,0"}},
      {35, SpotAction{SpotKind::Program, 0, "engrenages"}, {"copy 30,386 10x10 to 30,0"}},
      {45, std::nullopt, {"copy 40,386 10x10 to 40,0", "picture vase"}},
      {55, SpotAction{SpotKind::Inline, 1001, ""}, {"copy 50,386 10x10 to 50,0"}},
  };
  for (const Case& c : cases) {
    page.MouseMove(c.x, 5);
    page.MouseDown();
    // Drops whatever the move and the press drew, so only the release's own calls are compared.
    host.Take();
    const auto action = page.MouseUp();
    ASSERT_EQ(action.has_value(), c.action.has_value()) << c.x;
    if (action) {
      EXPECT_EQ(action->kind, c.action->kind);
      EXPECT_EQ(action->target, c.action->target);
      EXPECT_EQ(action->name, c.action->name);
    }
    EXPECT_EQ(host.Take(), c.calls) << c.x;
  }
  // The clicked picture goes when the pointer leaves its spot.
  page.MouseMove(45, 5);
  // This release over the pip spot, with no press before it, still redraws the look and the
  // picture, as the expected calls show.
  page.MouseUp();
  page.MouseMove(200, 200);
  EXPECT_EQ(host.Take(), (Calls{"copy 50,0 10x10 to 50,0", "copy 40,386 10x10 to 40,0", "hand", "copy 40,386 10x10 to 40,0", "picture vase",
                                "copy 40,0 10x10 to 40,0", "copy 5,6 10x10 to 5,6", "arrow"}));
}

// The object's frames are read in rows of two of 30x20: frame 1 is at 0,400, frame 2 at 30,400 and
// frame 3 at 0,420. The frwd cycle goes 1,2,3,1, and the rock cycle over three frames goes
// 1,2,3,2.
TEST_F(HyperPageTest, AnimationStepsAndRedrawAfterExposure) {
  page.Preformat("bmp:p:obj:1,0,400,30,20,2,3:anm:frwd:1,100,50,250:anm:rock:1,7,8,40:anm:frwd:9,0,0,10");
  // Each tick draws the next frame at the animation's position and returns the delay in force
  // before the next tick.
  EXPECT_EQ(page.Timer(0), 250);
  EXPECT_EQ(page.Timer(0), 250);
  EXPECT_EQ(page.Timer(0), 250);
  EXPECT_EQ(page.Timer(0), 250);
  EXPECT_EQ(host.Take(), (Calls{"copy 0,400 30x20 to 100,50", "copy 30,400 30x20 to 100,50",
                                "copy 0,420 30x20 to 100,50", "copy 0,400 30x20 to 100,50"}));
  EXPECT_EQ(page.Timer(2), 0) << "an animation without steps stands still";
  EXPECT_EQ(page.Timer(4), 0);
  EXPECT_TRUE(host.Take().empty());
  page.Timer(1);
  page.Timer(1);
  host.Take();
  page.Paint();  // frame 1 of the first and frame 2 of the second were showing
  EXPECT_EQ(host.Take(), (Calls{"copy 0,400 30x20 to 100,50", "copy 30,400 30x20 to 7,8"}));
  EXPECT_EQ(page.Timer(1), 40);
  EXPECT_EQ(host.Take(), (Calls{"copy 0,420 30x20 to 7,8"}));
}

// Cards are 10 wide in a row, so card n spans x 10(n-1) to 10n. mmx asks for 2 pairs.
class MemoryTest : public HyperPageTest {
 protected:
  // Cards 1-2 and 3-4 name each other; card 5 names 1, which does not name it back.
  void SetUp() override {
    page.Preformat(
        "bmp:p:mem:mmx:2:sok:bravo:sko:rate:sfi:fini:msp:0,0,10,10,2,sil,tic:msp:10,0,20,10,1,sil,tic:"
        "msp:20,0,30,10,4,sil,tic:msp:30,0,40,10,3,sil,tic:msp:40,0,50,10,1,sil,tic");
  }
  // Aims at x 10n-5, the middle of card n. Cards are numbered from 1 and spots from 0, hence
  // spots[card - 1] in State.
  void Click(int card) {
    page.MouseMove(card * 10 - 5, 5);
    page.MouseDown();
    page.MouseUp();
  }
  bool Played(const std::string& sound) const {
    return std::find(host.calls.begin(), host.calls.end(), "play " + sound) != host.calls.end();
  }
  CardState State(int card) const { return page.Script().spots[card - 1].state; }
};

// Card 1 names 2, so turning 2 and then 1 matches both and plays the ok sound. The game ends only
// when the second pair brings PairsFound to mmx, and then the finished sound plays.
TEST_F(MemoryTest, MatchingPairsFinishTheGame) {
  Click(2);
  EXPECT_EQ(State(2), CardState::FaceUp);
  host.Take();
  Click(1);
  EXPECT_EQ(State(1), CardState::Matched);
  EXPECT_EQ(State(2), CardState::Matched);
  EXPECT_TRUE(Played("bravo"));
  EXPECT_FALSE(page.Finished());
  Click(3);
  Click(4);
  EXPECT_EQ(page.PairsFound(), 2);
  EXPECT_TRUE(page.Finished());
  EXPECT_TRUE(Played("fini"));
  // The solved band shows on the matched cards.
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "copy 30,1158 10x10 to 30,0"), host.calls.end());
}

// A second click on a face-up card changes nothing. Turning a card that does not pair with it
// turns both back to Normal, plays the ko sound and adds no pair.
TEST_F(MemoryTest, MismatchTurnsBothDownAndFaceUpCardsIgnoreClicks) {
  Click(1);
  host.Take();
  Click(1);  // the same card again: no sound, no change
  EXPECT_EQ(host.Take(), Calls{});
  EXPECT_EQ(State(1), CardState::FaceUp);
  page.MouseMove(300, 300);
  Click(3);
  EXPECT_EQ(State(1), CardState::Normal);
  EXPECT_EQ(State(3), CardState::Normal);
  EXPECT_TRUE(Played("rate"));
  EXPECT_EQ(page.PairsFound(), 0);
}

// Only the card turned second is asked for its partner. 5 then 1 fails because 1 names 2, while 1
// then 5 matches because 5 names 1.
TEST_F(MemoryTest, OneSidedPartnerMatchesOnlyWhenClickedSecond) {
  Click(5);
  Click(1);  // 1 names 2, not 5
  EXPECT_EQ(State(5), CardState::Normal);
  Click(1);
  Click(5);  // 5 names 1
  EXPECT_EQ(State(5), CardState::Matched);
  EXPECT_EQ(State(1), CardState::Matched);
}

// A face-up card only switches the pointer to the hand and gets no hover copy.
TEST_F(MemoryTest, FaceUpCardShowsNoHoverLook) {
  Click(1);
  page.MouseMove(300, 300);
  host.Take();
  page.MouseMove(5, 5);
  EXPECT_EQ(host.Take(), (Calls{"hand"}));
}

}  // namespace
}  // namespace hyperpage

namespace hyperpage {
namespace {

// A host whose pictures cannot be found.
class NoPictures : public RecordingHost {
  // An empty rectangle is what this host reports for a picture it cannot find.
  PageRect DrawPicture(const std::string& name, int, int) override {
    calls.push_back("picture " + name);
    return {};
  }
};

// With an empty box recorded for the ror picture, leaving the spot restores the spot only and
// removes no picture area.
TEST(HyperPageMissingPicture, NothingDrawnIsNothingToTakeAway) {
  NoPictures host;
  HyperPageClass page(host);
  page.Preformat("bmp:p:ror:0,0,10,10,100,100,absente,sil,sil");
  page.MouseMove(5, 5);
  host.Take();
  page.MouseMove(50, 50);
  EXPECT_EQ(host.Take(), (Calls{"copy 0,0 10x10 to 0,0", "arrow"}));
}

}  // namespace
}  // namespace hyperpage

namespace hyperpage {
namespace {

// The second obj 1 replaces the first after the animation was read. The four steps built from the
// 4-frame object remain and keep their 100 delays, but only frames 1 and 2 exist now, and they are
// copied from row 500.
TEST(HyperPageRedefinedObject, FramesItNoLongerHasAreNotDrawn) {
  RecordingHost host;
  HyperPageClass page(host);
  page.Preformat("bmp:p:obj:1,0,400,10,10,4,4:anm:frwd:1,50,60,100:obj:1,0,500,10,10,2,2");
  std::vector<int> intervals;
  for (int k = 0; k < 4; ++k) intervals.push_back(page.Timer(0));
  EXPECT_EQ(intervals, (std::vector<int>{100, 100, 100, 100})) << "the cycle keeps its rhythm";
  EXPECT_EQ(host.Take(), (Calls{"copy 0,500 10x10 to 50,60", "copy 10,500 10x10 to 50,60"}));
}

}  // namespace
}  // namespace hyperpage
