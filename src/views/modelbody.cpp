/*
 * Converts between the fixed-width text body of a 3D model and its ten ModelSpots, and answers hit
 * tests and 90° turns. Reading takes each field at its fixed offset, so a body cut short leaves
 * the later fields zero or empty. Writing produces the same layout: all links and sounds first,
 * then every rectangle grouped by spot and then by frame.
 */
#include "views/modelbody.h"

#include <algorithm>
#include <stdexcept>

#include "common/numbers.h"

namespace views {
namespace {

// A quarter of the 36 frames.
constexpr int kTurn = 9;

std::string_view Field(std::string_view body, std::size_t at, std::size_t width) {
  // A field that starts inside the body but runs past its end is read as far as it goes.
  return at < body.size() ? body.substr(at, width) : std::string_view();
}

int Number(std::string_view body, std::size_t at, std::size_t width) {
  return static_cast<int>(common::ReadNumberInRange(Field(body, at, width), INT32_MIN, INT32_MAX, 0));
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Spaces only, at both ends; a field of nothing but spaces gives an empty name.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Right-aligned in its width, as the fixed fields are written.
void Put(std::string& out, const std::string& text, std::size_t width) {
  if (text.size() > width) throw std::out_of_range("« " + text + " » dépasse " + std::to_string(width) + " caractères");
  // A text of exactly the width gets no padding.
  out += std::string(width - text.size(), ' ') + text;
}

std::size_t RectAt(int spot, int frame) {
  // Spot 2, frame 5 starts at 140 + 2 * 36 * 12 + 5 * 12 = 1064.
  return static_cast<std::size_t>(kModelHeadWidth + spot * kModelFrames * kModelRectWidth + frame * kModelRectWidth);
}

}  // namespace

bool ModelRect::Contains(int x, int y) const {
  return std::min(x1, x2) < x && x < std::max(x1, x2) && std::min(y1, y2) < y && y < std::max(y1, y2);
}

ModelSpots ReadModelSpots(std::string_view body) {
  ModelSpots spots;
  for (int i = 0; i < kModelSpots; ++i) {
    ModelSpot& spot = spots[static_cast<std::size_t>(i)];
    // Each spot's head takes 14 characters: spot 3's link is at 42 and its sound at 48.
    const std::size_t head = static_cast<std::size_t>(i * (kModelLinkWidth + kModelSoundWidth));
    spot.link = Number(body, head, kModelLinkWidth);
    spot.sound = Trimmed(Field(body, head + kModelLinkWidth, kModelSoundWidth));
    for (int f = 0; f < kModelFrames; ++f) {
      const std::size_t at = RectAt(i, f);
      // Four 3-character numbers in the order x1, y1, x2, y2.
      spot.frames[static_cast<std::size_t>(f)] = {Number(body, at, 3), Number(body, at + 3, 3),
                                                  Number(body, at + 6, 3), Number(body, at + 9, 3)};
    }
  }
  return spots;
}

std::string WriteModelSpots(const ModelSpots& spots) {
  std::string body;
  body.reserve(kModelBodyWidth);
  for (const ModelSpot& spot : spots) {
    Put(body, std::to_string(spot.link), kModelLinkWidth);
    // The name is padded on the right before Put, so sounds are left-aligned unlike the numbers; a
    // name over 8 characters gets no padding and Put throws.
    Put(body, spot.sound + std::string(kModelSoundWidth - std::min<std::size_t>(spot.sound.size(), kModelSoundWidth), ' '),
        kModelSoundWidth);
  }
  for (const ModelSpot& spot : spots)
    for (const ModelRect& r : spot.frames)
      for (int v : {r.x1, r.y1, r.x2, r.y2}) Put(body, std::to_string(v), 3);
  return body;
}

int ModelSpotAt(const ModelSpots& spots, int frame, int x, int y) {
  if (frame < 0 || frame >= kModelFrames) return -1;
  // Searching down from the last spot lets the higher-numbered one win where rectangles overlap.
  for (int i = kModelSpots - 1; i >= 0; --i)
    if (spots[static_cast<std::size_t>(i)].frames[static_cast<std::size_t>(frame)].Contains(x, y)) return i;
  return -1;
}

// Left: 20 gives 11, 3 wraps to 3 + 36 - 9 = 30. Right: 5 gives 14, 30 wraps to 30 - 27 = 3.
int TurnLeftFrame(int frame) { return frame > kTurn - 1 ? frame - kTurn : frame + kModelFrames - kTurn; }
int TurnRightFrame(int frame) { return frame < kModelFrames - kTurn ? frame + kTurn : frame - (kModelFrames - kTurn); }

}  // namespace views
