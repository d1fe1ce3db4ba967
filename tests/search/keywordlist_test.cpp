#include "search/keywordlist.h"

#include <gtest/gtest.h>

namespace search {
namespace {

TEST(KeywordList, RangesScrollFromMinus32767AndCountTheirItems) {
  KeywordList list;
  list.SetRows(10);
  list.Fill(-1, -1);
  EXPECT_EQ(list.ItemAtRow(0), -1);
  EXPECT_EQ(list.CountText(), "Aucun document");
  list.Fill(5, 12);  // fits: no scroll bar
  EXPECT_FALSE(list.ScrollShown());
  EXPECT_EQ(list.ItemAtRow(6), 11);
  EXPECT_EQ(list.ItemAtRow(7), -1);
  EXPECT_EQ(list.CountText(), "7 documents");
  list.Fill(1, 80001);  // beyond 16 bits: the offset keeps the value in range
  EXPECT_TRUE(list.ScrollShown());
  EXPECT_EQ(list.ScrollMaximum(), 80000 - 10 - 32767);
  list.SetScrollValue(1 << 30);
  EXPECT_EQ(list.ItemAtRow(9), 80000);
  EXPECT_EQ(list.CountText(), "91760 documents");  // 80,000 × 1.147
  list.Fill(1, 30001);
  EXPECT_EQ(list.CountText(), "30000 documents");
}

TEST(KeywordList, ArrowsStopAtTheEndsAndScrollByOne) {
  KeywordList list;
  list.SetRows(4);
  list.Fill(10, 30);
  EXPECT_FALSE(list.Up());  // no selection, nothing to move
  list.Select(10);
  EXPECT_TRUE(list.Up());
  EXPECT_EQ(list.Selection(), 10);  // stays on the first item
  for (int i = 0; i < 4; ++i) list.Down();
  EXPECT_EQ(list.Selection(), 14);
  EXPECT_EQ(list.Top(), 1);  // the fifth row needed one step of scrolling
  list.Select(28);
  list.Down();
  EXPECT_EQ(list.Selection(), 29);
  list.Down();
  EXPECT_EQ(list.Selection(), 29);  // the last item holds
  list.SetScrollValue(kScrollMinimum + 5);
  list.Select(15);
  list.Up();  // above the first row: scroll up by one
  EXPECT_EQ(list.Selection(), 14);
  EXPECT_EQ(list.Top(), 4);
}

TEST(KeywordList, TheSelectionLandsAQuarterDownTheRows) {
  KeywordList list;
  list.SetRows(20);
  list.Fill(100, 1100);
  list.Select(600);
  list.ScrollToSelection(20);
  EXPECT_EQ(list.Top(), 600 - 100 - 5);
  list.Select(1099);
  list.ScrollToSelection(20);
  EXPECT_EQ(list.ScrollValue(), list.ScrollMaximum());
}

}  // namespace
}  // namespace search
