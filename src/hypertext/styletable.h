#pragma once
// The fonts of the nine text styles and of their search-hit copies (row n + 10,
// in red), derived from one base size in points.
#include <array>
#include <cstdint>
#include <string>

#include "platform/drawingsurface.h"

namespace hypertext {

struct StyleRow {
  std::string fontName;
  std::int16_t size = 0;  // points
  bool italic = false;
  bool bold = false;
  std::uint32_t colour = 0;  // low byte red, then green, then blue
  bool underline = false;
};

inline constexpr std::uint32_t kLinkColour = 0xC00000;  // dark blue
inline constexpr std::uint32_t kHitColour = 255;        // red
inline constexpr int kHitStyleOffset = 10;

class StyleTable {
 public:
  static constexpr int kRows = 21;

  // Fills rows 1 to 9 for base size `points`, then rows 11 to 19.
  void Build(int points);
  // Rows outside 0 to 20 read as the empty row 0.
  const StyleRow& Row(int n) const;

 private:
  std::array<StyleRow, kRows> rows_{};
};

platform::FontRequest FontOf(const StyleRow& row);
// The surface's 0xRRGGBB for a colour written low byte red.
std::uint32_t RgbOf(std::uint32_t colour);

}  // namespace hypertext
