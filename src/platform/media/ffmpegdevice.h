#pragma once
// A media device on its own decoding thread: pictures are shown when the
// clock reaches them (the sound card's clock while sound plays, the wall clock
// otherwise), sound goes out through SDL. Closing never waits long on a
// stalled decode: the thread is left to finish on its own.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/mediabackend.h"

namespace platform {

class MediaSource;

class FfmpegDevice : public MediaDevice {
 public:
  static std::unique_ptr<FfmpegDevice> Open(const std::string& path);
  static std::unique_ptr<FfmpegDevice> OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  ~FfmpegDevice() override;

  const MediaInfo& Info() const override;
  void Play(bool loop) override;
  void Stop() override;
  void Seek(double seconds, bool exact) override;
  double Position() const override;
  bool Playing() const override;
  std::shared_ptr<const VideoFrame> CurrentFrame() const override;
  void SetFrameNotify(std::function<void()> notify) override;

  struct State;

 private:
  explicit FfmpegDevice(std::shared_ptr<State> state);
  static std::unique_ptr<FfmpegDevice> Start(std::shared_ptr<State> state, std::unique_ptr<MediaSource> source);

  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace platform
