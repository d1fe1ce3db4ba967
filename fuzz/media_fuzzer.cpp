// Arbitrary bytes as a media file: probed, every picture and sound decoded,
// an exact seek into the middle, closed. Nothing may crash, hang or leak, and
// a file that opens must report a sane shape.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/mediasource.h"

namespace {

// Enough for any file of the fuzzer's longest input at one unit per packet.
constexpr int kMostUnits = 100000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  auto source = platform::MediaSource::OpenMemory(bytes);
  if (!source) return 0;
  const platform::MediaInfo& info = source->Info();
  if (info.HasVideo() && (info.width <= 0 || info.height <= 0 || !(info.frameRate > 0))) __builtin_trap();
  platform::DecodedUnit unit;
  for (int units = 0; units < kMostUnits && source->ReadNext(unit); ++units) {
    if (unit.picture && unit.picture->pixels.size() !=
                            static_cast<std::size_t>(unit.picture->width) * unit.picture->height)
      __builtin_trap();
    if (!unit.picture && unit.samples.size() % static_cast<std::size_t>(source->Channels()) != 0) __builtin_trap();
  }
  if (info.HasVideo()) source->SeekPicture(source->FrameTime(info.frames / 2), true);
  return 0;
}
