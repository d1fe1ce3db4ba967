/*
 * Builds a PCM wave file with a 44-byte header in one buffer sized up front. Writer fills the
 * buffer in order from the start, so the fields must be written in the file's own layout order.
 */
#include "media/wavefile.h"

#include <cstring>

namespace media {
namespace {

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void Number(std::uint32_t value, int bytes) {
    // Writes the lowest byte first, because wave files are little-endian. There is no bounds
    // check, so the buffer must already hold every byte written.
    for (int i = 0; i < bytes; ++i) out_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void Tag(const char* tag) {
    std::memcpy(out_.data() + at_, tag, 4);
    at_ += 4;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> MakeWave(const std::vector<std::int16_t>& samples, int rate, int channels) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::vector<std::uint8_t> out(44 + dataBytes);
  Writer writer(out);
  writer.Tag("RIFF");
  // The RIFF size counts everything after its own 8 bytes. For 551 mono samples, 1102 data bytes
  // make a 1146-byte file and a size of 1138.
  writer.Number(36 + dataBytes, 4);
  writer.Tag("WAVE");
  writer.Tag("fmt ");
  writer.Number(16, 4);
  writer.Number(1, 2);  // PCM
  writer.Number(static_cast<std::uint32_t>(channels), 2);
  writer.Number(static_cast<std::uint32_t>(rate), 4);
  // Bytes per second, for example 44100 at 22050 Hz mono.
  writer.Number(static_cast<std::uint32_t>(rate) * blockAlign, 4);
  writer.Number(blockAlign, 2);
  writer.Number(16, 2);
  writer.Tag("data");
  writer.Number(dataBytes, 4);
  // The cast keeps the two's-complement bits of negative samples.
  for (std::int16_t sample : samples) writer.Number(static_cast<std::uint16_t>(sample), 2);
  return out;
}

}  // namespace media
