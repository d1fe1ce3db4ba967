/*
 * Tests ReadPageScript, which turns a script of command words and arguments into a PageScript
 * holding picture, sound, hot spots, memory settings, tip and window boxes, animation objects and
 * animations. Colons, commas and line breaks separate items, and words come back lower-cased. A
 * single-valued command overwrites its earlier value, while spots and animations accumulate up to
 * kMaxSpots and kMaxAnimations. Numbers are read from their leading digits and clamped to their
 * field's width, and an animation is turned into steps when read, from the object as it stands
 * then.
 */
#include "hyperpage/pagescript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hyperpage {
namespace {

// Keeps only the frame numbers, so cycles can be compared without positions or delays.
std::vector<int> Frames(const Animation& animation) {
  std::vector<int> frames;
  for (const AnimStep& step : animation.steps) frames.push_back(step.frame);
  return frames;
}

// An int spot takes four corners, an activity number, then hover and click sound names. "SIL"
// comes back lower-cased as "sil", not as an empty name.
TEST(PageScript, QuizScreensOfTheStringTable) {
  const PageScript title = ReadPageScript("BMP:quiz_lg:SND:FXHARP:INT:175,325,230,377,100,SIL,fxclick");
  EXPECT_EQ(title.picture, "quiz_lg");
  EXPECT_EQ(title.sound, "fxharp");
  ASSERT_EQ(title.spots.size(), 1u);
  const PageSpot& start = title.spots[0];
  EXPECT_EQ(start.kind, SpotKind::Activity);
  EXPECT_EQ((std::vector<int>{start.rect.x1, start.rect.y1, start.rect.x2, start.rect.y2}),
            (std::vector<int>{175, 325, 230, 377}));
  EXPECT_EQ(start.target, 100);
  EXPECT_EQ(start.hover, "sil");
  EXPECT_EQ(start.click, "fxclick");

  struct Screen {
    const char* script;
    const char* picture;
    std::vector<int> activities;
    std::vector<std::string> clicks;
  };
  const Screen screens[] = {
      {"BMP:quiz_FR:INT:218,183,262,225,110,SIL,fxclick:INT:216,243,261,287,111,SIL,fxclick:"
       "INT:215,299,262,347,112,SIL,fxclick",
       "quiz_fr", {110, 111, 112}, {"fxclick", "fxclick", "fxclick"}},
      {"BMP:quiz_st:INT:229,163,270,203,115,SIL,SIL:INT:231,203,272,242,116,SIL,SIL:INT:230,244,271,283,117,"
       "SIL,SIL:INT:231,283,272,323,118,SIL,SIL:INT:356,322,474,363,119,SIL,fxclick",
       "quiz_st", {115, 116, 117, 118, 119}, {"sil", "sil", "sil", "sil", "fxclick"}},
      {"BMP:QUIZ_EN:INT:217,264,435,303,120,SIL,fxclick:INT:218,304,470,344,121,SIL,fxclick",
       "quiz_en", {120, 121}, {"fxclick", "fxclick"}},
  };
  for (const Screen& screen : screens) {
    const PageScript page = ReadPageScript(screen.script);
    EXPECT_EQ(page.picture, screen.picture);
    EXPECT_EQ(page.sound, "");
    std::vector<int> activities;
    std::vector<std::string> clicks;
    for (const PageSpot& spot : page.spots) {
      activities.push_back(spot.target);
      clicks.push_back(spot.click);
    }
    EXPECT_EQ(activities, screen.activities) << screen.script;
    EXPECT_EQ(clicks, screen.clicks) << screen.script;
  }
}

TEST(PageScript, SeparatorsCaseAndLineFeeds) {
  // A comma after the picture name; a capitalised command word with trailing
  // blanks and a line feed between its first two letters; commands on lines.
  const PageScript page = ReadPageScript("BMP:Page1,L\nNK  :10,20,30,40,74739,Hov,CLK\r\nsnd\rVent");
  EXPECT_EQ(page.picture, "page1");
  // A lone \r separates commands just as \r\n does, so "snd\rVent" sets the sound to "vent".
  EXPECT_EQ(page.sound, "vent");
  ASSERT_EQ(page.spots.size(), 1u);
  EXPECT_EQ(page.spots[0].kind, SpotKind::Link);
  EXPECT_EQ(page.spots[0].target, 74739);
  EXPECT_EQ(page.spots[0].hover, "hov");
  EXPECT_EQ(page.spots[0].click, "clk");
}

// The kinds are numbered 1 to 7 in the order lnk, inl, pip, ror, int, msp, exe. pip and ror take
// px, py and a picture name after the corners, and px may be negative. msp takes a partner, exe a
// program name, and the others a target.
TEST(PageScript, EveryHotSpotKindReadsItsOwnArguments) {
  const PageScript page = ReadPageScript(
      "bmp:p:lnk:1,2,3,4,1001,h1,c1:inl:5,6,7,8,2002,h2,c2:pip:1,1,9,9,100,50,Vase,h3,c3:"
      "ror:2,2,8,8,-3,7,lune,h4,c4:int:0,0,5,5,11,h5,c5:msp:0,0,4,4,9,h6,c6:exe:3,3,6,6,Engrenages,h7,c7");
  ASSERT_EQ(page.spots.size(), 7u);
  for (std::size_t n = 0; n < 7; ++n) {
    EXPECT_EQ(static_cast<int>(page.spots[n].kind), static_cast<int>(n + 1));
    EXPECT_EQ(page.spots[n].hover, "h" + std::to_string(n + 1));
    EXPECT_EQ(page.spots[n].click, "c" + std::to_string(n + 1));
  }
  EXPECT_EQ(page.spots[1].target, 2002);
  EXPECT_EQ(page.spots[2].px, 100);
  EXPECT_EQ(page.spots[2].name, "vase");
  EXPECT_EQ(page.spots[3].px, -3);
  EXPECT_EQ(page.spots[3].py, 7);
  EXPECT_EQ(page.spots[4].target, 11);
  EXPECT_EQ(page.spots[5].partner, 9);
  EXPECT_EQ(page.spots[6].name, "engrenages");
}

// The second bmp, snd, mmx and sok win. tip and win keep their last box, and win also keeps its
// last document, 1002. The two identical lnk commands still give two spots.
TEST(PageScript, LaterCommandsReplaceAndSpotsAccumulate) {
  const PageScript page = ReadPageScript(
      "bmp:a:snd:s1:mmx:2:sok:o1:bmp:b:snd:s2:mmx:6:sok:o2:sko:k:sfi:f:mem:"
      "tip:1,2,3,4:tip:5,6,70,80:win:10,10,200,300,1001:win:20,20,300,350,1002:"
      "lnk:1,1,2,2,5,sil,sil:lnk:1,1,2,2,6,sil,sil");
  EXPECT_EQ(page.picture, "b");
  EXPECT_EQ(page.sound, "s2");
  EXPECT_EQ(page.pairsNeeded, 6);
  EXPECT_EQ(page.soundOk, "o2");
  EXPECT_EQ(page.soundKo, "k");
  EXPECT_EQ(page.soundFinished, "f");
  EXPECT_TRUE(page.memory);
  ASSERT_TRUE(page.tip && page.window);
  EXPECT_EQ(page.tip->x2, 70);
  EXPECT_EQ(page.window->y2, 350);
  EXPECT_EQ(page.windowDocument, 1002);
  EXPECT_EQ(page.spots.size(), 2u);
}

// "12ab" reads as 12 and "x" as 0. Corners clamp to 16 bits, so 99999 gives 32767 and -99999 gives
// -32768. A link target clamps to the 32-bit maximum.
TEST(PageScript, NumbersReadTheirPrefixAndSaturateAtTheirWidth) {
  const PageScript page = ReadPageScript("lnk:12ab,x,99999,-99999,3000000000,s,s:int:1,1,9,9,70000,s,s");
  ASSERT_EQ(page.spots.size(), 2u);
  EXPECT_EQ(page.spots[0].rect.x1, 12);
  EXPECT_EQ(page.spots[0].rect.y1, 0);
  EXPECT_EQ(page.spots[0].rect.x2, 32767);
  EXPECT_EQ(page.spots[0].rect.y2, -32768);
  EXPECT_EQ(page.spots[0].target, 2147483647);
  EXPECT_EQ(page.spots[1].target, 32767);  // activity numbers are 16-bit
  EXPECT_EQ(page.picture, "");
}

// Object 1 has 4 frames, 2 has 1 and 3 has 2. rock goes up and back without repeating its ends, so
// 4 frames give 1,2,3,4,3,2. step takes frame and delay pairs until endanm. In the filtered case,
// 0,100 and 5,100 name absent frames and 2,0 and 2,-5 have no duration, leaving only 1,40.
TEST(PageScript, AnimationCycles) {
  struct Case {
    const char* anm;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"anm:frwd:1,10,20,250", {1, 2, 3, 4}},
      {"anm:rock:1,10,20,250", {1, 2, 3, 4, 3, 2}},
      {"anm:rock:2,10,20,250", {1}},
      {"anm:rock:3,0,0,90", {1, 2}},
      {"anm:step:1,10,20,3,200,4,100,endanm", {3, 4}},
      // Frames the object lacks, and steps of no duration, are left out.
      {"anm:step:1,10,20,0,100,5,100,2,0,2,-5,1,40,endanm", {1}},
      {"anm:frwd:1,10,20,0", {}},
      {"anm:frwd:9,10,20,100", {}},  // no such object
  };
  for (const Case& c : cases) {
    // The last obj number is the object's frame count, 4, 1 and 2 here, which bounds every cycle.
    const PageScript page = ReadPageScript(std::string("obj:1,0,400,30,20,2,4:obj:2,0,0,5,5,1,1:obj:3,0,0,5,5,1,2:") + c.anm);
    ASSERT_EQ(page.animations.size(), 1u) << c.anm;
    EXPECT_EQ(Frames(page.animations[0]), c.frames) << c.anm;
  }
  const PageScript step = ReadPageScript("obj:1,0,400,30,20,2,4:anm:step:1,10,20,3,200,4,100,endanm");
  ASSERT_EQ(step.animations[0].steps.size(), 2u);
  const AnimStep& first = step.animations[0].steps[0];
  EXPECT_EQ((std::vector<int>{first.x, first.y, first.frame, first.interval}), (std::vector<int>{10, 20, 3, 200}));
  EXPECT_EQ(step.animations[0].steps[1].interval, 100);
}

// An unknown kind takes no fixed argument list: its numbers are passed over one at a time up to
// the next command word, so the lnk after it is read whole.
TEST(PageScript, UnknownAnimationKindSkipsItsNumbersOneByOne) {
  const PageScript page = ReadPageScript("anm:spin:1,10,20,300:lnk:1,2,3,4,5,sil,sil");
  EXPECT_TRUE(page.animations.empty());
  ASSERT_EQ(page.spots.size(), 1u);
  EXPECT_EQ(page.spots[0].rect.x2, 3);
}

// Without endanm the list runs to the end of the text, and the final lone 1, which has no delay,
// is dropped.
TEST(PageScript, StepWithoutEndEndsWithTheText) {
  const PageScript page = ReadPageScript("obj:1,0,0,8,8,2,2:anm:step:1,0,0,1,100,2,50,1");
  ASSERT_EQ(page.animations.size(), 1u);
  EXPECT_EQ(Frames(page.animations[0]), (std::vector<int>{1, 2}));
  // Command words inside the list are frame numbers of 0, not commands.
  const PageScript swallowed = ReadPageScript("obj:1,0,0,8,8,2,2:anm:step:1,0,0,1,100,bmp,x,endanm:bmp:y");
  EXPECT_EQ(Frames(swallowed.animations[0]), (std::vector<int>{1}));
  // The list ends at endanm, so the bmp after it is read as a command again.
  EXPECT_EQ(swallowed.picture, "y");
}

// Of seven animations only the first kMaxAnimations are kept, in order; the fifth starts at x 4.
// Objects 0, 101 and -1 are out of range, and objects with zero frames per row or zero frames are
// not stored. Extra lnk spots are dropped, but reading goes on, so the final bmp still sets the
// picture.
TEST(PageScript, CapacitiesDropTheExcess) {
  std::string script = "obj:1,0,0,4,4,1,1:";
  for (int n = 0; n < 7; ++n) script += "anm:frwd:1," + std::to_string(n) + ",0,100:";
  script += "obj:0,1,1,4,4,1,1:obj:101,1,1,4,4,1,1:obj:4,1,1,4,4,0,3:obj:5,1,1,4,4,2,0:";
  for (std::size_t n = 0; n < kMaxSpots + 5; ++n) script += "lnk:1,1,2,2,7,sil,sil:";
  script += "bmp:last";
  const PageScript page = ReadPageScript(script);
  ASSERT_EQ(page.animations.size(), kMaxAnimations);
  EXPECT_EQ(page.animations[4].steps[0].x, 4);
  EXPECT_EQ(page.spots.size(), kMaxSpots);
  EXPECT_EQ(page.picture, "last");
  EXPECT_NE(page.Object(1), nullptr);
  for (int index : {0, 4, 5, 101, -1}) EXPECT_EQ(page.Object(index), nullptr) << index;
}

// None of these scripts may fail or set a picture. "lnk:1,2", cut after two numbers, still adds
// one spot.
TEST(PageScript, EmptyAndTruncatedScripts) {
  for (const char* text : {"", ":::,,,\r\r\n", "lnk:1,2", "anm", "anm:rock", "obj:1,2,3", "bmp"}) {
    const PageScript page = ReadPageScript(text);
    EXPECT_EQ(page.picture, "") << text;
    for (const Animation& animation : page.animations) EXPECT_TRUE(animation.steps.empty()) << text;
  }
  EXPECT_EQ(ReadPageScript("lnk:1,2").spots.size(), 1u);
}

}  // namespace
}  // namespace hyperpage
