#pragma once
// A PCM wave file in memory: 16-bit samples, interleaved when there are
// several channels.
#include <cstdint>
#include <vector>

namespace media {

std::vector<std::uint8_t> MakeWave(const std::vector<std::int16_t>& samples, int rate, int channels = 1);

}  // namespace media
