#pragma once
// Writes the sample's videos: an AVI file with an MJPEG picture track (every
// frame whole, so the player can seek to any of them) and a PCM sound track
// in the tool's wave format. Same frames and samples, same bytes: nothing of
// the moment or of the encoder's version goes into the file.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace datatool {

class VideoEncoder {
 public:
  // Throws SourceError when the encoders cannot be set up.
  VideoEncoder(std::filesystem::path target, int width, int height, int framesPerSecond);
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // The next frame; scaled when it is not of the video's size.
  void AddFrame(const QImage& frame);
  // The next stretch of the sound track.
  void AddAudio(std::span<const std::int16_t> samples);
  // Closes both tracks and writes the file under its name, complete; nothing
  // is written unless Finish succeeds. Throws SourceError or std::system_error.
  void Finish();

 private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
};

}  // namespace datatool
