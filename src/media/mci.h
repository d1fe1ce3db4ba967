#pragma once
// The media-control command strings, interpreted over a media backend: one
// device per alias, replies in milliseconds or frames as the device's time
// format says, "#" for anything it cannot do. Frames that the decoding threads
// produce reach the windows through `post`, which runs its job on the
// interface thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/fullscreenhost.h"
#include "platform/mediabackend.h"
#include "platform/mediacontrol.h"

namespace media {

class Mci : public platform::MediaControl {
 public:
  using Post = std::function<void(std::function<void()> job)>;
  // `fullScreen` may be null: "Play ... FullScreen" then plays in the window.
  Mci(platform::MediaBackend& backend, Post post, FullScreenHost* fullScreen = nullptr);
  ~Mci() override;
  Mci(const Mci&) = delete;
  Mci& operator=(const Mci&) = delete;

  std::string SendMci(const std::string& command) override;
  std::uint64_t AddWindow(platform::VideoSink& sink) override;
  void RemoveWindow(std::uint64_t handle) override;

 private:
  struct Device {
    std::unique_ptr<platform::MediaDevice> media;
    bool frames = false;  // time format
    bool exact = true;    // seek exactly
    std::uint64_t window = 0;
  };
  using Words = std::vector<std::string>;

  std::string Open(const std::string& command);
  void Close(const std::string& alias);
  std::string Play(Device& device, const Words& words);
  std::string Seek(Device& device, const Words& words);
  std::string Status(const Device& device, const Words& words) const;
  std::string Set(Device& device, const Words& words);
  std::string Where(const Device& device, const Words& words) const;
  std::string ShowIn(Device& device, const Words& words, const char* keyword, bool attach);
  void PlayFullScreen(const std::string& alias);
  void Present(const std::string& alias, const Device& device, platform::VideoSink* sink = nullptr);
  double Seconds(const Device& device, long long count) const;
  long long Count(const Device& device, double seconds) const;

  platform::MediaBackend& backend_;
  Post post_;
  FullScreenHost* fullScreen_;
  std::string fullScreenAlias_;
  std::map<std::string, std::shared_ptr<Device>> devices_;
  std::map<std::uint64_t, platform::VideoSink*> windows_;
  std::uint64_t nextWindow_ = 0;
};

}  // namespace media
