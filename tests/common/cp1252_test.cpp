/*
 * Tests the conversions between the Windows-1252 code page and UTF-8. Every byte from 1 to 255
 * must come back unchanged. Utf8ToCp1252 returns no value for characters the code page lacks, for
 * cut-short sequences, for overlong forms and for bytes that are not UTF-8.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Byte 0 is left out, so the round trip covers 1 to 255 only.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Cp1252, HighRangeUsesTheWindowsCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9c\x85\x96"), "€œ…–");
  EXPECT_EQ(Cp1252ToUtf8("\xe9t\xe9"), "été");
  EXPECT_EQ(Utf8ToCp1252("Œuvre « été »"), std::string("\x8cuvre \xab \xe9t\xe9 \xbb"));
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
  for (const char* bad : {"日本", "\xce\xa9", "\xc3", "\xc0\x80", "\xe2\x82", "\xff"})
    EXPECT_FALSE(Utf8ToCp1252(bad).has_value()) << bad;
}

}  // namespace
}  // namespace common
