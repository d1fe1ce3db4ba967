/*
 * Feeds 16-bit samples to an SDL audio device through a ring buffer. Push adds samples from the
 * decoding side, and Fill drains them on SDL's audio thread. The two sides meet only through the
 * counters write_ and read_, and each counter is advanced by one side alone. Clear resets both
 * counters while the device is locked.
 */
#include "platform/media/audiooutput.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// A quarter of a second ahead of the sound card is enough to ride out a slow decode.
constexpr int kRingFraction = 4;
constexpr Uint16 kDeviceSamples = 1024;

}  // namespace

AudioOutput::AudioOutput(int rate, int channels)
    : rate_(rate), channels_(channels), ring_(static_cast<std::size_t>(rate / kRingFraction + 1) * channels) {}

std::unique_ptr<AudioOutput> AudioOutput::Open(int rate, int channels) {
  // The object exists before the device opens, so the callback's userdata already points at it.
  // Its address stays fixed because it lives on the heap.
  std::unique_ptr<AudioOutput> output(new AudioOutput(rate, channels));
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(channels);
  wanted.samples = kDeviceSamples;
  wanted.callback = Fill;
  wanted.userdata = output.get();
  // SDL converts to whatever the card takes.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) return nullptr;
  return output;
}

AudioOutput::~AudioOutput() { SDL_CloseAudioDevice(device_); }

// SDL opens devices paused, so nothing is heard until Pause(false).
void AudioOutput::Pause(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void AudioOutput::Clear() {
  // The lock keeps Fill from running while both counters change, so it never sees one reset and
  // not the other.
  SDL_LockAudioDevice(device_);
  write_ = 0;
  read_ = 0;
  SDL_UnlockAudioDevice(device_);
}

std::size_t AudioOutput::Push(const std::int16_t* samples, std::size_t count) {
  const std::size_t written = write_.load(std::memory_order_relaxed);
  // The counters only grow, and positions are taken modulo the ring size; their difference is the
  // number of samples still waiting.
  const std::size_t room = ring_.size() - (written - read_.load(std::memory_order_acquire));
  // Rounds down to whole frames so no frame is split: stereo with room for 5 takes 4. The caller
  // must push the rest again later.
  const std::size_t taken = std::min(count, room) / channels_ * channels_;
  for (std::size_t i = 0; i < taken; ++i) ring_[(written + i) % ring_.size()] = samples[i];
  // The release store publishes the samples before Fill can see the new count.
  write_.store(written + taken, std::memory_order_release);
  return taken;
}

void AudioOutput::Fill(void* self, Uint8* stream, int length) {
  auto& output = *static_cast<AudioOutput*>(self);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  // length is given in bytes.
  const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
  const std::size_t read = output.read_.load(std::memory_order_relaxed);
  const std::size_t count = std::min(wanted, output.write_.load(std::memory_order_acquire) - read);
  for (std::size_t i = 0; i < count; ++i) out[i] = output.ring_[(read + i) % output.ring_.size()];
  // Whatever the ring cannot supply becomes silence, so a slow decode gives a gap instead of old
  // samples.
  std::fill(out + count, out + wanted, std::int16_t{0});
  // The release store hands the read slots back to Push, whose acquire load then sees them as
  // free.
  output.read_.store(read + count, std::memory_order_release);
}

}  // namespace platform
