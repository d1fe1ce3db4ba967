#pragma once
// The hot spots of a 3D model, read from the document's body: ten links and
// sounds in the first 140 characters (6 + 8 each), then for each spot and each
// of the 36 frames a rectangle of four 3-character numbers, two opposite
// corners in pixels of the model window. And the arithmetic of turning.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace views {

inline constexpr int kModelFrames = 36;
inline constexpr int kModelSpots = 10;
inline constexpr int kModelLinkWidth = 6;
inline constexpr int kModelSoundWidth = 8;
inline constexpr int kModelHeadWidth = kModelSpots * (kModelLinkWidth + kModelSoundWidth);  // 140
inline constexpr int kModelRectWidth = 12;
inline constexpr int kModelBodyWidth = kModelHeadWidth + kModelSpots * kModelFrames * kModelRectWidth;  // 4460

struct ModelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Strictly inside, the corners taken in either order: a rectangle with two
  // equal x or y contains nothing.
  bool Contains(int x, int y) const;
  bool operator==(const ModelRect&) const = default;
};

struct ModelSpot {
  std::int32_t link = 0;
  std::string sound;  // trimmed wave name, cp1252
  std::array<ModelRect, kModelFrames> frames{};
};

using ModelSpots = std::array<ModelSpot, kModelSpots>;

// A body cut short leaves the fields it does not reach empty: no link, no
// sound, rectangles of nothing.
ModelSpots ReadModelSpots(std::string_view body);
// The body that ReadModelSpots reads back; throws std::out_of_range for a
// field that does not fit its width.
std::string WriteModelSpots(const ModelSpots& spots);

// The highest-numbered spot whose rectangle in `frame` holds the point; -1.
int ModelSpotAt(const ModelSpots& spots, int frame, int x, int y);

// The 90° buttons: nine frames either way, wrapping round the 36.
int TurnLeftFrame(int frame);
int TurnRightFrame(int frame);

}  // namespace views
