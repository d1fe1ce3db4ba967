/*
 * Turns a vector of 16-bit samples into WAVE file bytes through media::MakeWave, and reads such
 * bytes back. Decoding first splits the RIFF body into chunks with Chunks. CheckFormat then
 * rejects any "fmt " chunk that is not the single PCM layout of the constants. DecodeWave reads
 * the samples from a "data" chunk that follows a checked "fmt ". Every failure is a SourceError
 * whose message begins with the caller's `what`.
 */
#include "datatool/wavefile.h"

#include <optional>

#include "common/atomicfile.h"
#include "datatool/sourcedocument.h"
#include "media/wavefile.h"

namespace datatool {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBits = 16;

// Little-endian: the byte at `at + width - 1` is shifted in first, so bytes 0x22 0x56 at width 2
// give 0x5622. The caller must keep `at + width` within `bytes`.
std::uint32_t Get(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

struct Chunk {
  std::string_view id;
  std::string_view body;
};

// The chunks of a RIFF/WAVE file, in order; a body that runs past the end
// of the file is a fault, not something to guess at.
std::vector<Chunk> Chunks(std::string_view bytes, const std::string& what) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw SourceError(what + " : ce n'est pas un fichier WAVE");
  std::vector<Chunk> chunks;
  // Fewer than 8 bytes left cannot hold a chunk header, so such trailing bytes end the walk
  // unread.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = Get(bytes, at + 4, 4);
    // Comparing against the bytes left, rather than adding `size` to `at`, cannot overflow,
    // because the loop guarantees `at + 8 <= bytes.size()`.
    if (size > bytes.size() - at - 8) throw SourceError(what + " : bloc WAVE tronqué");
    chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
    // Odd-sized bodies are followed by one pad byte: a 3-byte body moves `at` on by 12. A pad past
    // the end just stops the loop.
    at += 8 + size + (size & 1);
  }
  return chunks;
}

void CheckFormat(std::string_view fmt, const std::string& what) {
  // The size test keeps every read in range: tag at 0, channels at 2, rate at 4, bits per sample
  // at 14.
  const bool ours = fmt.size() >= 16 && Get(fmt, 0, 2) == kPcm && Get(fmt, 2, 2) == kChannels &&
                    Get(fmt, 4, 4) == kSampleRate && Get(fmt, 14, 2) == kBits;
  if (!ours) throw SourceError(what + " : format autre que PCM 16 bits mono 22050 Hz");
}

}  // namespace

std::string EncodeWave(const std::vector<std::int16_t>& samples) {
  const std::vector<std::uint8_t> bytes = media::MakeWave(samples, kSampleRate, kChannels);
  return {bytes.begin(), bytes.end()};
}

void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  common::WriteFileAtomically(path, EncodeWave(samples));
}

std::vector<std::int16_t> DecodeWave(std::string_view bytes, const std::string& what) {
  std::optional<std::string_view> data;
  bool formatSeen = false;
  for (const Chunk& chunk : Chunks(bytes, what)) {
    // Every "fmt " chunk is checked. A "data" chunk before any "fmt " is ignored, and a later
    // "data" replaces an earlier one.
    if (chunk.id == "fmt ") {
      CheckFormat(chunk.body, what);
      formatSeen = true;
    } else if (chunk.id == "data" && formatSeen) {
      data = chunk.body;
    }
  }
  if (!data) throw SourceError(what + " : pas de bloc « fmt » suivi d'un bloc « data »");
  // An odd last byte is dropped. The cast turns 0xFFFF into -1.
  std::vector<std::int16_t> samples(data->size() / 2);
  for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<std::int16_t>(Get(*data, 2 * k, 2));
  return samples;
}

}  // namespace datatool
