#pragma once
// One SDL audio device fed from a lock-free ring: the decoding thread pushes
// 16-bit interleaved samples, SDL's callback takes them and never waits.
#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class AudioOutput {
 public:
  // Null when no device opens.
  static std::unique_ptr<AudioOutput> Open(int rate, int channels);
  // Returns once SDL no longer calls back into this object.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void Pause(bool paused);
  // Empties the ring and restarts the count of played sample frames.
  void Clear();
  // Takes as many whole sample frames of `samples` as fit; returns the number of samples taken.
  std::size_t Push(const std::int16_t* samples, std::size_t count);
  std::size_t Buffered() const { return write_.load() - read_.load(); }
  double PlayedSeconds() const { return static_cast<double>(read_.load() / channels_) / rate_; }

 private:
  AudioOutput(int rate, int channels);
  static void Fill(void* self, Uint8* stream, int length);

  int rate_;
  int channels_;
  std::vector<std::int16_t> ring_;
  // Counts of samples ever written and read; their difference is what the ring holds.
  std::atomic<std::size_t> write_{0};
  std::atomic<std::size_t> read_{0};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
