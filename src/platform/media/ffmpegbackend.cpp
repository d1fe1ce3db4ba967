/*
 * Opens media devices through FfmpegDevice and brings up SDL's audio subsystem only when the first
 * device is opened. StartAudio tries the default driver and a test device, and falls back to SDL's
 * dummy driver when either fails. `audio_` records whether the subsystem came up, so the
 * destructor quits it only in that case.
 */
#include "platform/media/ffmpegbackend.h"

#include <SDL2/SDL.h>

#include "platform/media/ffmpegdevice.h"

namespace platform {
namespace {

bool CardOpens() {
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  // The test device is closed straight away: it only shows whether a card answers, and an id of 0
  // means the open failed.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  SDL_CloseAudioDevice(device);
  return device != 0;
}

bool StartAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (CardOpens()) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // A hint, not the environment, which other threads may be reading.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

FfmpegBackend::FfmpegBackend() = default;

FfmpegBackend::~FfmpegBackend() {
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void FfmpegBackend::StartAudioOnce() {
  std::call_once(audioStarted_, [this] { audio_ = StartAudio(); });
}

std::unique_ptr<MediaDevice> FfmpegBackend::Open(const std::string& path) {
  StartAudioOnce();
  return FfmpegDevice::Open(path);
}

std::unique_ptr<MediaDevice> FfmpegBackend::OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  StartAudioOnce();
  return FfmpegDevice::OpenMemory(std::move(bytes));
}

}  // namespace platform
