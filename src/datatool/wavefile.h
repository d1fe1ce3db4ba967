#pragma once
// The one wave format of the sample's sounds: PCM, 16-bit, mono, 22050 Hz,
// in a canonical 44-byte RIFF header.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

constexpr int kSampleRate = 22050;

// The whole file for `samples`.
std::string EncodeWave(const std::vector<std::int16_t>& samples);

// Writes `samples` to `path` through a temporary file; throws
// std::system_error when it cannot be written.
void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

// The samples of a wave file in the format above, whatever chunks surround
// its data. Throws SourceError naming `what` for another format, a chunk cut
// short or a file that is not RIFF/WAVE.
std::vector<std::int16_t> DecodeWave(std::string_view bytes, const std::string& what);

}  // namespace datatool
