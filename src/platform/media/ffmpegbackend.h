#pragma once
// Media files decoded with FFmpeg and heard through SDL's audio. Without a
// sound card (or with SDL_AUDIODRIVER=dummy) SDL's silent driver keeps the pace.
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
  bool audio_ = false;
};

}  // namespace platform
