#pragma once
// One positioned piece of a layout: a word (with its trailing blank), a link
// word, or an inline picture. Rendering draws segments in table order; hit
// testing finds links as runs of consecutive segments sharing one non-zero
// target.
#include <cstdint>
#include <string>

namespace hypertext {

// The table holds indices 0 to 5000; a text is cut with "..." once more than
// kSegmentCut segments exist.
inline constexpr std::size_t kSegmentCapacity = 5001;
inline constexpr std::size_t kSegmentCut = 4998;

// Targets: above 0 a document ident, below 0 a negated activity number.
inline constexpr std::int32_t kNoTarget = 0;
inline constexpr std::int32_t kWebTarget = -99;

// Kinds: 0 a plain word, 2 to 13 the first word of a link drawn with that
// kind's icon (text starts 12 pixels to the right of x), kPictureKind + n the
// picture of inline box n (see InlinePictureKey).
inline constexpr std::uint8_t kPlainKind = 0;
inline constexpr std::uint8_t kPictureKind = 100;
inline constexpr int kInlinePictureBoxes = 5;
inline constexpr int kLinkIconPixels = 12;

struct Segment {
  std::string text;  // empty for pictures
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;   // includes the icon of a link's first word
  std::int32_t height = 0;  // height of "W" in the segment's font, or the picture's
  std::uint8_t style = 1;   // 1 to 9, 11 to 19 for a search hit
  std::int32_t target = kNoTarget;
  std::uint8_t kind = kPlainKind;
};

inline bool IsPicture(const Segment& segment) { return segment.kind >= kPictureKind; }

// The surface key of inline picture box `box`, shared by every engine instance.
inline std::string InlinePictureKey(int box) { return "pip" + std::to_string(box); }

}  // namespace hypertext
