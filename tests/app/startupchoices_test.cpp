/*
 * Checks the pure start-up helpers: finding the -nostart switch, window size and background chosen
 * from screen width, and start or home page ident chosen by mode.
 */
#include "app/startupchoices.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Found in any case as a substring, even inside "x-nostarty", but only with the dash directly
// before it.
TEST(StartupChoices, NoStartSwitchInAnyCaseAnywhere) {
  for (const char* line : {"-nostart", "-NOSTART", " -NoStart ", "/tmp/a.dbl -nOsTaRt", "x-nostarty"})
    EXPECT_TRUE(HasNoStartSwitch(line)) << line;
  for (const char* line : {"", "nostart", "- nostart", "/tmp/fav.dbl"})
    EXPECT_FALSE(HasNoStartSwitch(line)) << line;
}

TEST(StartupChoices, WindowAndBackgroundFollowTheScreenWidth) {
  // Only 640, 800 and exactly 1024 get their own choices; any other width, 720 included, gets
  // 800×600, not maximized, with back1600.
  const struct { int width; WindowGeometry window; const char* background; } cases[] = {
      {640, {640, 480, true}, "back640.bmp"},   {800, {730, 540, true}, "back800.bmp"},
      {1024, {800, 600, false}, "back1024.bmp"}, {1152, {800, 600, false}, "back1600.bmp"},
      {1920, {800, 600, false}, "back1600.bmp"}, {720, {800, 600, false}, "back1600.bmp"},
  };
  for (const auto& c : cases) {
    const WindowGeometry g = MainWindowGeometry(c.width);
    EXPECT_EQ(g.width, c.window.width) << c.width;
    EXPECT_EQ(g.height, c.window.height) << c.width;
    EXPECT_EQ(g.maximized, c.window.maximized) << c.width;
    EXPECT_EQ(BackgroundFileName(c.width), c.background);
  }
}

// Modes 0 to 2 give fixed pages, mode 3 gives the last ident unless it is 0 or below, and mode 4
// gives none.
TEST(StartupChoices, StartPageByMode) {
  EXPECT_EQ(StartPageIdent(0, 123), 60019);
  EXPECT_EQ(StartPageIdent(1, 123), 74739);
  EXPECT_EQ(StartPageIdent(2, 123), 74907);
  EXPECT_EQ(StartPageIdent(3, 123), 123);
  EXPECT_EQ(StartPageIdent(3, 0), 60019);
  EXPECT_EQ(StartPageIdent(3, -1), 60019);  // an Internet article was shown last
  EXPECT_EQ(StartPageIdent(4, 123), std::nullopt);
  EXPECT_EQ(HomePageIdent(1, 123), 74739);
  EXPECT_EQ(HomePageIdent(3, 123), 60019);
  EXPECT_EQ(HomePageIdent(7, 123), 60019);
}

}  // namespace
}  // namespace app
