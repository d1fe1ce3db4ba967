/*
 * Builds the style rows from one base size: nine text rows with fixed fonts and point offsets,
 * then a red copy of each ten rows higher for search hits. Row lookups outside the table fall back
 * to the empty row 0.
 */
#include "hypertext/styletable.h"

#include <algorithm>

namespace hypertext {

void StyleTable::Build(int points) {
  // Sizes never fall below 1 point: with a base of 3, size(-4) gives 1, not -1.
  const auto size = [points](int delta) { return static_cast<std::int16_t>(std::max(1, points + delta)); };
  // The flags follow StyleRow's order, italic before bold, so rows 2, 3 and 6 are bold and row 5
  // is italic.
  rows_[1] = {"Arial", size(-2), false, false, 0, false};
  rows_[2] = {"Arial", size(0), false, true, 0, false};
  rows_[3] = {"Arial", size(4), false, true, 0, false};
  rows_[4] = {"Arial", size(-2), false, false, kLinkColour, true};
  rows_[5] = {"Arial", size(-2), true, false, 0, false};
  rows_[6] = {"Arial", size(-2), false, true, 0, false};
  rows_[7] = {"Courier New", size(-2), false, false, kLinkColour, true};
  rows_[8] = {"Symbol", size(-2), false, false, 0, false};
  rows_[9] = {"Arial", size(-4), false, false, 0, false};
  for (int n = 1; n <= 9; ++n) {
    rows_[n + kHitStyleOffset] = rows_[n];
    rows_[n + kHitStyleOffset].colour = kHitColour;
  }
}

const StyleRow& StyleTable::Row(int n) const { return n >= 0 && n < kRows ? rows_[n] : rows_[0]; }

platform::FontRequest FontOf(const StyleRow& row) {
  return {row.fontName, static_cast<double>(row.size), row.bold, row.italic, row.underline};
}

std::uint32_t RgbOf(std::uint32_t colour) {
  // Swaps the red and blue bytes: kLinkColour 0xC00000 becomes 0x0000C0.
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace hypertext
