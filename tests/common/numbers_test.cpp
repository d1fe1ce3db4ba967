/*
 * Tests ReadNumber, which skips leading blanks, reads an optional sign and digits, and gives 0
 * when no digits follow. It also tests the two written forms of a number.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Tabs are not skipped, and no blank may stand between sign and digits. Too many digits saturate
// at INT64_MAX, or at its negation for a minus sign.
TEST(ReadNumber, TakesTheNumericPrefix) {
  const struct { const char* text; std::int64_t value; } cases[] = {
      {"", 0},       {"abc", 0},     {" 14", 14},    {"14", 14},     {"   7", 7},
      {"-1", -1},    {" -25x", -25}, {"+3", 3},      {"12@Paris", 12}, {"4711abc", 4711},
      {"- 5", 0},    {"\t5", 0},     {"0012", 12},   {"99999999999999999999999", INT64_MAX},
      {"-99999999999999999999999", -INT64_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, InRangeFallsBackOutside) {
  // A value outside the inclusive range gives the fallback: 7 is above 4, and 70000 is above
  // 32767.
  EXPECT_EQ(ReadNumberInRange(" 7", 1, 4, 4), 4);
  EXPECT_EQ(ReadNumberInRange(" 3", 1, 4, 4), 3);
  EXPECT_EQ(ReadNumberInRange("70000", -32768, 32767, 0), 0);
}

// StrForm puts a blank where a minus would stand, and each value it writes reads back unchanged
// through ReadNumber.
TEST(StrForm, LeadsNonNegativeNumbersWithABlank) {
  EXPECT_EQ(StrForm(12), " 12");
  EXPECT_EQ(StrForm(0), " 0");
  EXPECT_EQ(StrForm(-1), "-1");
  EXPECT_EQ(PlainForm(12), "12");
  for (const std::int64_t n : {-2147483647LL, -1LL, 0LL, 5LL, 60019LL})
    EXPECT_EQ(ReadNumber(StrForm(n)), n);
}

}  // namespace
}  // namespace common
