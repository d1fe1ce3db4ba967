#pragma once
// What the media-control interpreter needs from a player: files opened into
// devices that play, stop, seek and report where they stand. The devices decode
// in the background; every call here returns at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mediacontrol.h"

namespace platform {

struct MediaInfo {
  double duration = 0;   // seconds
  int frames = 0;        // video frames; 0 for a sound
  double frameRate = 0;  // frames per second
  int width = 0;
  int height = 0;
  bool hasAudio = false;
  bool HasVideo() const { return frames > 0; }
};

class MediaDevice {
 public:
  virtual ~MediaDevice() = default;
  virtual const MediaInfo& Info() const = 0;
  // Plays from the current position; at the end it stops there, or starts
  // again from the beginning when `loop`.
  virtual void Play(bool loop) = 0;
  virtual void Stop() = 0;
  // `exact` lands on the frame at `seconds`; otherwise the key frame before
  // it may do.
  virtual void Seek(double seconds, bool exact) = 0;
  virtual double Position() const = 0;  // seconds
  virtual bool Playing() const = 0;
  // The picture at the current position; null for a sound.
  virtual std::shared_ptr<const VideoFrame> CurrentFrame() const = 0;
  // Called on the decoding thread whenever CurrentFrame changed.
  virtual void SetFrameNotify(std::function<void()> notify) = 0;
};

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // Null when the file is missing or holds nothing that plays.
  virtual std::unique_ptr<MediaDevice> Open(const std::string& path) = 0;
  // As Open, from bytes in memory that the device keeps for as long as it reads them.
  virtual std::unique_ptr<MediaDevice> OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) = 0;
};

// The module that plays with FFmpeg and SDL, and the function that makes its
// backend, which the caller owns.
inline constexpr const char* kMediaModule = "varelo99-media";
inline constexpr const char* kMediaFactory = "SavoriaMediaBackend";
extern "C" MediaBackend* SavoriaMediaBackend();

}  // namespace platform
