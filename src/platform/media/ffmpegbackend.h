#pragma once
// Media files decoded with FFmpeg and heard through SDL's audio. Without a
// sound card (or with SDL_AUDIODRIVER=dummy) SDL's silent driver keeps the pace.
#include <mutex>

#include "platform/mediabackend.h"

namespace platform {

class FfmpegBackend : public MediaBackend {
 public:
  FfmpegBackend();
  // Every device must be closed first.
  ~FfmpegBackend() override;
  FfmpegBackend(const FfmpegBackend&) = delete;
  FfmpegBackend& operator=(const FfmpegBackend&) = delete;

  std::unique_ptr<MediaDevice> Open(const std::string& path) override;
  std::unique_ptr<MediaDevice> OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;

 private:
  // Opening the sound system and trying the card takes a tenth of a second
  // or more (a sound server to reach, a device to open and close): it is done
  // when the first device opens, not at start-up. Not on a thread of its own
  // either: the sound libraries read the environment, which is not safe
  // beside a thread that changes it.
  void StartAudioOnce();
  std::once_flag audioStarted_;
  bool audio_ = false;
};

}  // namespace platform
