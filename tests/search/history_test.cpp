#include "search/history.h"

#include <gtest/gtest.h>

namespace search {
namespace {

HistoryEntry At(std::int32_t position) { return {position, "T" + std::to_string(position), 1}; }

TEST(History, KeepsTheLastFiftyAndNeverTheSameDocumentTwiceInARow) {
  History history;
  EXPECT_TRUE(AddToHistory(history, At(10)));
  EXPECT_FALSE(AddToHistory(history, At(10)));
  EXPECT_TRUE(AddToHistory(history, At(20)));
  EXPECT_TRUE(AddToHistory(history, At(10)));  // not in a row: recorded again
  for (std::int32_t p = 100; p < 147; ++p) AddToHistory(history, At(p));
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front().Position, 10);
  EXPECT_TRUE(AddToHistory(history, At(500)));  // the 51st pushes the oldest out
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front().Position, 20);
  EXPECT_EQ(history.back().Position, 500);
}

TEST(History, StepBackNeedsTwoEntries) {
  History history;
  EXPECT_FALSE(StepBack(history));
  AddToHistory(history, At(1));
  EXPECT_FALSE(StepBack(history));
  EXPECT_EQ(history.size(), 1u);
  AddToHistory(history, At(2));
  const auto back = StepBack(history);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Position, 1);
  EXPECT_EQ(history.size(), 1u);
  // Showing that document again adds nothing: it is already the newest.
  EXPECT_FALSE(AddToHistory(history, *back));
}

}  // namespace
}  // namespace search
