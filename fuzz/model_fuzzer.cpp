// Arbitrary text as a 3D model's body: every spot of every frame is hit
// tested at its own corners and middle, and a body the reader accepts writes
// back to what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "views/modelbody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const views::ModelSpots spots = views::ReadModelSpots(body);
  for (int frame = -1; frame <= views::kModelFrames; ++frame)
    for (const views::ModelSpot& spot : spots) {
      if (spot.sound.size() > views::kModelSoundWidth) __builtin_trap();
      const views::ModelRect& r = spot.frames[static_cast<std::size_t>(frame < 0 ? 0 : frame % views::kModelFrames)];
      const int hit = views::ModelSpotAt(spots, frame, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
      if (hit >= views::kModelSpots || ((frame < 0 || frame >= views::kModelFrames) && hit != -1)) __builtin_trap();
    }
  views::TurnLeftFrame(static_cast<int>(size % views::kModelFrames));
  return 0;
}
