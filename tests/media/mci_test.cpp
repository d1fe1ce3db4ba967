/*
 * Drives the MCI command interpreter from MediaFixture with command strings and checks its text
 * answers. It answers an empty string for success, "#" for failure, and numbers or modes for
 * Status and Where. Files are written into the fixture's folder as generated waves and videos. The
 * UI loop is pumped through ui.Until or ui.Pump, so that playback progress, frames reaching
 * RecordingSink windows and the end of play can be seen. Full-screen playback uses a second Mci
 * given a recording host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "media/mediafixture.h"

namespace testmedia {
namespace {

using namespace std::chrono_literals;

using MciTest = MediaFixture;

TEST_F(MciTest, SoundReportsItsLengthAndPositionInMilliseconds) {
  const auto path = WriteWave("son.wav", 1500);
  ASSERT_EQ(Send("Open " + path + " Alias AVI"), "");
  EXPECT_EQ(Send("Set AVI Time format milliseconds"), "");
  EXPECT_EQ(Send("Status AVI Length"), "1500");
  EXPECT_EQ(Send("Status AVI Position"), "0");
  EXPECT_EQ(Send("Status AVI Mode"), "stopped");
  // The doubled blank between "To" and the number must be accepted.
  EXPECT_EQ(Send("Seek AVI To  700"), "");
  EXPECT_EQ(Send("Status AVI Position"), "700");
  // A sound has no pictures to count or place.
  EXPECT_EQ(Send("Set AVI Time format Frames"), "#");
  EXPECT_EQ(Send("Where AVI Source"), "#");
}

TEST_F(MciTest, VideoReportsFramesSizeAndMilliseconds) {
  const auto path = WriteVideo("film.avi", {.frames = 36, .width = 340, .height = 252, .rate = 15, .sound = true});
  ASSERT_EQ(Send("Open " + path + " Alias AVI"), "");
  EXPECT_EQ(Send("Realize AVI background"), "");
  EXPECT_EQ(Send("SET AVI SEEK Exactly off"), "");
  EXPECT_EQ(Send("Where AVI Source"), "0 0 340 252");
  EXPECT_EQ(Send("Set AVI Time format Frames"), "");
  EXPECT_EQ(Send("Status AVI Length"), "36");
  EXPECT_EQ(Send("Seek AVI To  12"), "");
  EXPECT_EQ(Send("Status AVI Position"), "12");
  EXPECT_EQ(Send("Set AVI Time format milliseconds"), "");
  // 36 frames at 15 per second last 2.4 s, or 2400 ms. Frame 12 is 12 / 15 = 0.8 s, or 800 ms.
  EXPECT_EQ(Send("Status AVI Length"), "2400");
  EXPECT_EQ(Send("Status AVI Position"), "800");
}

TEST_F(MciTest, FailuresAnswerHashAndLeaveNoDevice) {
  const auto sound = WriteWave("son.wav", 500);
  const auto video = WriteVideo("film.avi", {.frames = 10, .width = 64, .height = 48});
  std::ifstream whole(video, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  testsupport::WriteFile(folder.path() / "text.wav", "Ceci n'est pas un son, seulement du texte.\n");
  testsupport::WriteFile(folder.path() / "empty.avi", "");
  testsupport::WriteFile(folder.path() / "cut.avi", bytes.substr(0, 300));
  // Only the first 44 bytes, the header, with no sample data after it.
  testsupport::WriteFile(folder.path() / "header.wav", WaveBytes(500).substr(0, 44));
  const std::string root = folder.slash();
  for (const std::string name : {"absent.wav", "text.wav", "empty.avi", "cut.avi", "header.wav"}) {
    SCOPED_TRACE(name);
    // A device already under the alias goes, whether or not the new file opens.
    ASSERT_EQ(Send("Open " + sound + " Alias AVI"), "");
    EXPECT_EQ(Send("Open " + root + name + " Alias AVI"), "#");
    EXPECT_EQ(Send("Status AVI Mode"), "#");
    EXPECT_EQ(Send("Play AVI"), "#");
  }
  ASSERT_EQ(Send("Open " + sound + " Alias AVI"), "");
  // Each command is refused for one reason. The alias MCI and info are not open, and Jump is not a
  // verb. Colour is not a status item, and the seek target is not a number. Backwards is not a
  // play option, the Open has no alias, the command is empty, or 99 is not a handle from
  // AddWindow.
  for (const std::string& command : std::vector<std::string>{"Status MCI Length", "Close info", "Jump AVI", "Status AVI Colour", "Seek AVI To x",
                                    "Play AVI Backwards", "Open " + sound, "", "Window AVI Handle 99"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(Send(command), "#");
  }
}

TEST_F(MciTest, PathsWithBlanksDoubledSeparatorsAndAnyCase) {
  const auto path = WriteWave("mes sons/le vent.wav", 400);
  const std::string folderPath = folder.slash() + "mes sons/";
  ASSERT_EQ(Send("Open " + path + " Alias AVI"), "");
  EXPECT_EQ(Send("status avi length"), "400");
  // A doubled "/" and a backslash after the folder must both find the file; the second Open
  // replaces the device under info.
  ASSERT_EQ(Send("Open " + folderPath + "/le vent.wav alias info"), "");
  ASSERT_EQ(Send("Open " + folderPath + "\\le vent.wav alias info"), "");
  EXPECT_EQ(Send("Status INFO Length"), "400");
  EXPECT_EQ(Send("close info"), "");
  // Closing info removes only that alias; AVI keeps its device.
  EXPECT_EQ(Send("Status info Length"), "#");
  EXPECT_EQ(Send("Status AVI Length"), "400");
}

TEST_F(MciTest, PlayingAdvancesStopHoldsAndTheEndStops) {
  // Twenty seconds, so that no stall of a loaded machine lets the sound end
  // before Stop; the end is then reached by playing its last half second.
  const auto path = WriteWave("son.wav", 20000);
  ASSERT_EQ(Send("Open " + path + " Alias MCI"), "");
  ASSERT_EQ(Send("Play MCI"), "");
  EXPECT_EQ(Send("Status MCI Mode"), "playing");
  // Waits for at least 100 ms of progress, so that Stop lands mid-play.
  ASSERT_TRUE(ui.Until([&] { return std::stoi(Send("Status MCI Position")) >= 100; }));
  EXPECT_EQ(Send("Stop MCI"), "");
  EXPECT_EQ(Send("Status MCI Mode"), "stopped");
  const auto held = Send("Status MCI Position");
  std::this_thread::sleep_for(100ms);
  // The position must not move in the 100 ms after Stop.
  EXPECT_EQ(Send("Status MCI Position"), held);
  EXPECT_LT(std::stoi(held), 20000);
  // Playing from 19500 reaches the end in half a second; the position then equals the 20000 ms
  // length.
  ASSERT_EQ(Send("Seek MCI to 19500"), "");
  ASSERT_EQ(Send("Play MCI"), "");
  ASSERT_TRUE(WaitForMode("MCI", "stopped"));
  EXPECT_EQ(Send("Status MCI Position"), "20000");
  EXPECT_EQ(Send("Seek MCI to Start"), "");
  EXPECT_EQ(Send("Status MCI Position"), "0");
}

TEST_F(MciTest, VideoPlaysToItsLastFrame) {
  const auto path = WriteVideo("film.avi", {.frames = 9, .width = 96, .height = 64, .rate = 15, .sound = true});
  RecordingSink window;
  const auto handle = mci.AddWindow(window);
  ASSERT_EQ(Send("Open " + path + " Alias AVI"), "");
  ASSERT_EQ(Send("Window AVI Handle " + std::to_string(handle)), "");
  ASSERT_EQ(Send("Set AVI Time format Frames"), "");
  ASSERT_EQ(Send("Play AVI"), "");
  ASSERT_TRUE(WaitForMode("AVI", "stopped"));
  // Frames are numbered from 0, so the last of nine is 8, while the position after the end reads
  // 9.
  ui.Until([&] { return window.Last() == 8; }, 1s);
  EXPECT_EQ(window.Last(), 8);
  EXPECT_EQ(Send("Status AVI Position"), "9");
  // Frames must reach the window in increasing order.
  EXPECT_TRUE(std::is_sorted(window.shown.begin(), window.shown.end()));
  EXPECT_EQ(window.size, std::make_pair(96, 64));
  mci.RemoveWindow(handle);
}

TEST_F(MciTest, ExactSeeksShowTheFrameAsked) {
  const auto path = WriteVideo("objet.3dm", {.frames = 36, .width = 340, .height = 252, .rate = 15});
  RecordingSink window;
  const auto handle = std::to_string(mci.AddWindow(window));
  // The Type option lets a file with a .3dm name open as video.
  ASSERT_EQ(Send("Open " + path + " Alias AVI Type AVIVideo"), "");
  ASSERT_EQ(Send("Realize AVI background"), "");
  ASSERT_EQ(Send("SET AVI SEEK Exactly on"), "");
  ASSERT_EQ(Send("Window AVI Handle " + handle), "");
  ASSERT_EQ(Send("Set AVI Time format Frames"), "");
  // Paint shows the current frame, 0, before any seek.
  ASSERT_EQ(Send("Paint AVI"), "");
  ASSERT_TRUE(ui.Until([&] { return window.Last() == 0; }));
  // The order jumps both forward and back, so exact seeks are checked in both directions.
  for (int frame : {7, 35, 18, 19, 0, 27}) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(Send("Seek avi to " + std::to_string(frame)), "");
    EXPECT_EQ(Send("Status AVI Position"), std::to_string(frame));
    EXPECT_TRUE(ui.Until([&] { return window.Last() == frame; }));
  }
  const auto shown = window.shown.size();
  // Update shows the current frame once more, without advancing.
  ASSERT_EQ(Send("Update AVI hdc " + handle), "");
  ASSERT_EQ(window.shown.size(), shown + 1);
  EXPECT_EQ(window.Last(), 27);
}

TEST_F(MciTest, AWaveShorterThanItsHeaderPlaysWhatItHas) {
  // The header promises two seconds; the file holds a quarter of that.
  const std::string whole = WaveBytes(2000);
  testsupport::WriteFile(folder.path() / "court.wav", whole.substr(0, 44 + 22050 / 2));
  ASSERT_EQ(Send("Open " + folder.slash() + "court.wav Alias AVI"), "");
  ASSERT_EQ(Send("Play AVI"), "");
  // Play must still come to a stop when the samples run out before the length the header gives.
  EXPECT_TRUE(WaitForMode("AVI", "stopped"));
}

TEST_F(MciTest, ClosingWhilePlayingAndReopeningIsSafe) {
  const auto video = WriteVideo("film.avi", {.frames = 30, .width = 160, .height = 120, .rate = 15, .sound = true});
  const auto sound = WriteWave("son.wav", 2000);
  RecordingSink window;
  const auto handle = std::to_string(mci.AddWindow(window));
  // The sleeps of 0, 20, 40 and 60 ms make the Close fall at different points of playback.
  for (int round = 0; round < 4; ++round) {
    ASSERT_EQ(Send("Open " + video + " Alias AVI"), "");
    // The answers are not checked; only Close and the reopen under MCI must succeed.
    Send("Window AVI Handle " + handle);
    ASSERT_EQ(Send("Open " + sound + " Alias MCI"), "");
    Send("Play AVI");
    Send("Play MCI");
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * round));
    ui.Pump();
    EXPECT_EQ(Send("Close AVI"), "");
    // The alias in use goes before the new device comes.
    ASSERT_EQ(Send("Open " + video + " Alias MCI"), "");
  }
  Send("Play MCI");
  Send("Open " + video + " Alias AVI");
  Send("Play AVI");
  // Frames still on their way find no device and no window.
  ui.Pump();
}

class RecordingFullScreen : public media::FullScreenHost {
 public:
  void Show(std::function<void()> closed) override {
    // Kept so that UserCloses can run it, as the host does when the user leaves full screen.
    closed_ = std::move(closed);
    shown = true;
  }
  void Hide() override { shown = false; }
  platform::VideoSink& Sink() override { return sink; }
  void UserCloses() {
    shown = false;
    // The stored callback is cleared before it runs, so it runs once for each Show.
    std::exchange(closed_, nullptr)();
  }
  bool shown = false;
  RecordingSink sink;

 private:
  std::function<void()> closed_;
};

TEST_F(MciTest, FullScreenShowsTheVideoUntilTheUserLeavesIt) {
  RecordingFullScreen screen;
  // A second interpreter built with the recording host, and posting its work through the fixture's
  // UI loop.
  media::Mci full(backend, ui.Post(), &screen);
  const auto path = WriteVideo("film.avi", {.frames = 12, .width = 64, .height = 48, .rate = 30});
  RecordingSink window;
  ASSERT_EQ(full.SendMci("Open " + path + " Alias AVI"), "");
  ASSERT_EQ(full.SendMci("Window AVI Handle " + std::to_string(full.AddWindow(window))), "");
  ASSERT_EQ(full.SendMci("Play AVI FullScreen"), "");
  EXPECT_TRUE(screen.shown);
  ASSERT_TRUE(ui.Until([&] { return screen.sink.Last() >= 3; }));
  const auto inWindow = window.shown.size();
  screen.UserCloses();
  // Leaving full screen hands exactly one frame back to the window.
  EXPECT_EQ(window.shown.size(), inWindow + 1);
  ASSERT_TRUE(ui.Until([&] { return full.SendMci("Status AVI Mode") == "stopped"; }));
  // Playback goes on in the window to the end: position 12, and the last frame shown is 11.
  EXPECT_EQ(full.SendMci("Status AVI Position"), "12");
  ui.Pump();
  EXPECT_EQ(window.Last(), 11);
  // Closing the device takes the full-screen window down with it.
  ASSERT_EQ(full.SendMci("Play AVI FullScreen"), "");
  EXPECT_TRUE(screen.shown);
  full.SendMci("Close AVI");
  EXPECT_FALSE(screen.shown);
}

}  // namespace
}  // namespace testmedia
