#pragma once
// A media-control interpreter on the real backend, with the sound card's
// silent stand-in and an interface thread that the test pumps by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "media/mci.h"
#include "media/testmedia.h"
#include "platform/media/ffmpegbackend.h"
#include "support/tempfolder.h"

namespace testmedia {

class HandPumpedThread {
 public:
  media::Mci::Post Post();
  void Pump();
  // Pumps until `done` holds; false when `limit` passed first.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

struct RecordingSink : platform::VideoSink {
  void ShowFrame(const platform::VideoFrame& frame) override {
    shown.push_back(FrameNumber(frame));
    size = {frame.width, frame.height};
  }
  int Last() const { return shown.empty() ? -1 : shown.back(); }
  std::vector<int> shown;
  std::pair<int, int> size;
};

class MediaFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  std::string Send(const std::string& command) { return mci.SendMci(command); }
  std::string WriteWave(const std::string& name, int milliseconds);
  std::string WriteVideo(const std::string& name, const VideoSpec& spec);
  // Waits until "Status <alias> Mode" answers `mode`.
  bool WaitForMode(const std::string& alias, const std::string& mode);

  testsupport::TempFolder folder{"media"};
  HandPumpedThread ui;
  platform::FfmpegBackend backend;
  media::Mci mci{backend, ui.Post()};
};

}  // namespace testmedia
