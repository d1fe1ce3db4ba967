#pragma once
// The effect channel: one short sound at a time, played in the background; a
// new sound replaces the one playing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media {

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // A file that is missing or does not play leaves the channel silent.
  virtual void PlayFile(const std::string& path, bool loop) = 0;
  // The player holds on to `wave` for as long as it plays it.
  virtual void PlayMemory(std::shared_ptr<const std::vector<std::uint8_t>> wave) = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
};

}  // namespace media
