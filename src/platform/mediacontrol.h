#pragma once
// The one road to sound and video. Callers speak the command strings of the old
// media-control layer ("Open PATH Alias AVI", "Status AVI Mode", ...) and read
// the replies they expect: "#" on any failure, otherwise the reply text with
// trailing blanks removed (empty when the command answers nothing).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One decoded picture: 32-bit 0xffRRGGBB pixels, row after row.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// A window that video frames are drawn into. Called on the interface thread.
class VideoSink {
 public:
  virtual ~VideoSink() = default;
  virtual void ShowFrame(const VideoFrame& frame) = 0;
};

class MediaControl {
 public:
  virtual ~MediaControl() = default;
  virtual std::string SendMci(const std::string& command) = 0;
  // The number that "Window AVI Handle N" and "Update AVI hdc N" name `sink` by.
  // The sink must outlive the control or be removed with RemoveWindow.
  virtual std::uint64_t AddWindow(VideoSink& sink) = 0;
  virtual void RemoveWindow(std::uint64_t handle) = 0;
};

}  // namespace platform
