#include "common/symbolfont.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(SymbolFont, CodesStandForTheirSigns) {
  const struct {
    unsigned char code;
    char32_t sign;
  } cases[] = {
      {'a', U'α'}, {'p', U'π'}, {'W', U'Ω'}, {'j', U'ϕ'}, {'J', U'ϑ'}, {'V', U'ς'},
      {0xA3, U'≤'}, {0xB3, U'≥'}, {0xB1, U'±'}, {0xB4, U'×'}, {0xB9, U'≠'}, {0xBB, U'≈'},
      {0xA5, U'∞'}, {0xD6, U'√'}, {0xE5, U'∑'}, {0xF2, U'∫'}, {0xAE, U'→'}, {0xB0, U'°'},
      {0xD1, U'∇'}, {0xB6, U'∂'}, {0x22, U'∀'}, {0x24, U'∃'}, {0x2D, U'−'}, {0xFE, U'⎭'},
      // Digits and plain punctuation keep their places; codes the font left
      // empty keep their meaning in the code page.
      {'1', U'1'}, {'+', U'+'}, {'(', U'('}, {0x80, U'€'}, {0xF0, U'ð'}, {0x0D, U'\r'},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolToUnicode(c.code), c.sign) << int(c.code);
}

TEST(SymbolFont, RunsBecomeUtf8) {
  EXPECT_EQ(SymbolTextToUtf8("a\xA3" "b"), "α≤β");
  EXPECT_EQ(SymbolTextToUtf8(""), "");
}

}  // namespace
}  // namespace common
