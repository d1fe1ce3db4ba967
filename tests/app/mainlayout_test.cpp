/*
 * Checks ComputeMainLayout, which turns the window's inner size and fixed control heights, all in
 * fifteen units per pixel, into the positions and heights of the main window's controls. Window()
 * builds that input. The tests check three things: the keyword list holds only whole rows at many
 * heights, the controls follow fixed formulas for one window, and a tiny window yields an empty
 * list.
 */
#include "app/mainlayout.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Every size is a pixel count times 15. For example, an 800 by 560 window becomes 12000 by 8400,
// and the list rows have 16 px of text inside a 4 px border.
LayoutInput Window(int widthPx, int heightPx) {
  LayoutInput in;
  in.innerWidth = widthPx * 15;
  in.innerHeight = heightPx * 15;
  in.statusBarHeight = 20 * 15;
  in.suchMichHeight = 22 * 15;
  in.listRowTextHeight = 16 * 15;
  in.listBorder = 4 * 15;
  return in;
}

TEST(MainLayout, ListHoldsWholeRowsOnlyAtEverySize) {
  // A step of 7 px reaches heights that fall at every offset within a row of 270 units, so
  // rounding down to whole rows is tried at each one.
  for (int height = 480; height <= 1200; height += 7) {
    const MainLayout l = ComputeMainLayout(Window(800, height));
    ASSERT_GT(l.listRowHeight, 0);
    EXPECT_EQ(l.listRowHeight, 18 * 15);
    EXPECT_EQ(l.listeInnerHeight % l.listRowHeight, 0) << height;
    // Fewer rows would leave room for one more; the list stays inside the tool.
    EXPECT_LT(l.toolKitHeight - l.listeTop - 300 - l.listeInnerHeight, l.listRowHeight) << height;
    EXPECT_LE(l.listeTop + l.listeOuterHeight, l.toolKitHeight) << height;
    EXPECT_LT(l.treeHeight + 1050, l.suchMichTop) << height;
  }
}

TEST(MainLayout, ControlsFollowTheWindowAsTheRulesSay) {
  const MainLayout l = ComputeMainLayout(Window(800, 560));
  EXPECT_EQ(l.toolKitHeight, 540 * 15);
  EXPECT_EQ(l.tabPanelHeight, 540 * 15 - 330 - 60);
  EXPECT_EQ(l.suchMichTop, static_cast<int>(l.tabPanelHeight / 1.8));
  EXPECT_EQ(l.startAssiTop, l.suchMichTop + 15);
  EXPECT_EQ(l.treeHeight, l.suchMichTop - 1050 - 120);
  EXPECT_EQ(l.histListHeight, 330 + l.tabPanelHeight - 1050 - 120);
  EXPECT_EQ(l.listeTop, l.suchMichTop + 22 * 15 + 120);
  EXPECT_EQ(l.sidebar.left, 800 * 15 - l.sidebar.width - 100);
  EXPECT_EQ(l.sidebar.height, 560 * 15 - 200 - 300);
  EXPECT_EQ(l.channelListHeight, l.histListHeight / 2);
  EXPECT_EQ(l.channelScrollMaximum, 0);
  LayoutInput tall = Window(800, 560);
  tall.channelContHeight = l.channelListHeight + 600;
  // Content 600 units taller than the channel list gives a scroll maximum of exactly 600.
  EXPECT_EQ(ComputeMainLayout(tall).channelScrollMaximum, 600);
}

TEST(MainLayout, ATinyClientAreaGivesAnEmptyListNotANegativeOne) {
  const MainLayout l = ComputeMainLayout(Window(100, 60));
  // A 100 by 60 window leaves less than nothing for the list, and the height is clamped to 0.
  EXPECT_EQ(l.listeInnerHeight, 0);
}

}  // namespace
}  // namespace app
