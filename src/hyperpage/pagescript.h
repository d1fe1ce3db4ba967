#pragma once
// A hyperpage as its script describes it: the picture, the sounds, the tip box
// and the inline window, the hot spots in the order of their commands, the
// sprite objects and up to five animations with the steps of one cycle.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyperpage {

// Page pixels of the picture, x to the right and y down.
struct PageRect {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Strictly inside; a rectangle drawn the wrong way round holds no point.
  bool Contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
  bool Valid() const { return x1 < x2 && y1 < y2; }
  int Width() const { return x2 - x1; }
  int Height() const { return y2 - y1; }
};

// The command words of the hot spots, in the order of their kind numbers.
enum class SpotKind : std::uint8_t { Link = 1, Inline, Picture, Rollover, Activity, Memory, Program };

enum class CardState : std::uint8_t { Normal = 0, FaceUp = 1, Matched = 2 };

struct PageSpot {
  SpotKind kind = SpotKind::Link;
  PageRect rect;
  std::int16_t px = 0, py = 0;   // where a kind-3 or kind-4 picture goes
  std::int32_t target = 0;       // document (kinds 1, 2) or activity (kind 5)
  std::string name;              // picture (kinds 3, 4) or program (kind 7)
  std::int16_t partner = 0;      // hot-spot number of the matching card (kind 6)
  std::string hover, click;      // sound names, "sil" for none
  CardState state = CardState::Normal;
};

// A sheet of equal cells, left to right and then row by row.
struct SpriteObject {
  std::int16_t x = 0, y = 0, width = 0, height = 0, columns = 0, frames = 0;
  bool Valid() const { return width > 0 && height > 0 && columns > 0 && frames > 0; }
};

struct AnimStep {
  std::int16_t x = 0, y = 0;
  std::int16_t frame = 1;      // 1-based cell of the object
  std::int16_t interval = 0;   // milliseconds, always above 0
};

enum class AnimKind : std::uint8_t { Forward, Rock, Step };

struct Animation {
  AnimKind kind = AnimKind::Forward;
  std::int16_t object = 0;
  std::int16_t x = 0, y = 0;
  std::vector<AnimStep> steps;  // one cycle; empty for an animation that stands still
};

inline constexpr std::size_t kMaxAnimations = 5;
// Capacities: a script beyond them keeps what fits and drops the rest.
inline constexpr std::size_t kMaxSpots = 1000;
inline constexpr int kMaxObjects = 100;       // indices 1..kMaxObjects
inline constexpr std::size_t kMaxSteps = 1000;

struct PageScript {
  std::string picture;                 // empty: the page has none
  std::string sound;                   // background sound, empty for none
  std::optional<PageRect> tip;
  std::optional<PageRect> window;
  std::int32_t windowDocument = 0;
  std::vector<PageSpot> spots;         // hot spot n is spots[n - 1]
  bool memory = false;
  std::int16_t pairsNeeded = 0;
  std::string soundOk, soundKo, soundFinished;
  std::array<std::optional<SpriteObject>, kMaxObjects + 1> objects;  // [0] unused
  std::vector<Animation> animations;

  const SpriteObject* Object(int index) const;
};

PageScript ReadPageScript(std::string_view text);

}  // namespace hyperpage
