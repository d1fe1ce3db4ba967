#pragma once
// One media file opened with FFmpeg: its streams, decoded in order into
// pictures (0xffRRGGBB) and 16-bit interleaved sound, and seeks. Not
// thread-safe: one thread at a time drives it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mediabackend.h"

namespace platform {

struct DecodedUnit {
  enum class Kind { kVideo, kAudio };
  Kind kind = Kind::kVideo;
  double time = 0;  // seconds from the start of the medium
  std::shared_ptr<VideoFrame> picture;
  std::vector<std::int16_t> samples;  // interleaved, Channels() per sample frame
};

class MediaSource {
 public:
  // `abort` (may be null) ends any blocking read as soon as it turns true.
  static std::unique_ptr<MediaSource> Open(const std::string& path, const std::atomic<bool>* abort = nullptr);
  static std::unique_ptr<MediaSource> OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  ~MediaSource();
  MediaSource(const MediaSource&) = delete;
  MediaSource& operator=(const MediaSource&) = delete;

  const MediaInfo& Info() const { return info_; }
  int SampleRate() const;
  int Channels() const;

  // The next picture or piece of sound; false at the end or on a read error.
  bool ReadNext(DecodedUnit& unit);
  // Goes to the key frame at or before `seconds`; the next units follow it.
  bool SeekKey(double seconds);
  // Goes to `seconds` and decodes the picture there (exact) or the key frame
  // before it; sound units that follow start at or before `seconds`.
  std::shared_ptr<VideoFrame> SeekPicture(double seconds, bool exact);
  // The time of the picture at frame `frame`.
  double FrameTime(int frame) const { return info_.frameRate > 0 ? frame / info_.frameRate : 0; }

  struct Impl;

 private:
  explicit MediaSource(std::unique_ptr<Impl> impl);
  bool Prepare();
  std::unique_ptr<Impl> impl_;
  MediaInfo info_;
};

}  // namespace platform
