// Arbitrary text as a map document's body: the definition and the map link
// are read, every spot gets a box of its own label's length, and the pointer
// is tried at every spot with every text layer off and on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/mapdefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  media::ReadMapLink(body);
  media::MapDefinition map = media::ReadMapDefinition(body);
  if (map.spots.size() > size / media::kMapSpotWidth) __builtin_trap();
  for (media::MapSpot& spot : map.spots) {
    if (spot.style < 0 || spot.style > media::kMapStyles || spot.label.size() > 30) __builtin_trap();
    spot.right = spot.x + 6 * static_cast<int>(spot.label.size()) + 1;
    spot.bottom = spot.y + 12;
  }
  const int count = static_cast<int>(map.spots.size());
  for (bool on : {false, true}) {
    std::array<bool, media::kMapTextLayers> layers{};
    layers.fill(on);
    for (int i = 0; i < count; ++i) {
      const media::MapSpot& s = map.spots[static_cast<std::size_t>(i)];
      media::MapSpotDrawn(s, layers);
      const int hit = media::MapSpotAt(map.spots, layers, i, s.x + 1, s.y + 1);
      if (hit >= count || hit < -1) __builtin_trap();
    }
  }
  return 0;
}
