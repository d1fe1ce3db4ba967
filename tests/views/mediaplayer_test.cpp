// Sound and video documents against a recording media control.
#include <QLabel>
#include <QMessageBox>

#include "support/modal.h"
#include "views/mediafixture.h"

namespace views {
namespace {

using Commands = std::vector<std::string>;

class PlayerTest : public MediaViewsTest {
 protected:
  // Opens a sound and then empties the command log and the sound-call log, so each test sees only
  // what it does itself.
  void OpenSound(const char* length = "125300") {
    mci.replies["Status AVI Length"] = length;
    // The blank after the name is dropped from the path that gets opened, as the first test shows.
    sound.Enter(Document(store::kSound, "rossign "));
    mci.Take();
    sounds.calls.clear();
  }
  QSlider& Slider() const { return Control<QSlider>("Controller"); }
};

TEST_F(PlayerTest, OpeningASoundPlaysItAndCountsTheSliderInTenthsOfASecond) {
  mci.replies["Status AVI Length"] = "125300";
  sound.Enter(Document(store::kSound, "rossign "));
  EXPECT_EQ(mci.Take(), (Commands{"stop avi", "Close AVI", "Open /cd1/media/wave/rossign.wav Alias AVI",
                                  "Set AVI Time format milliseconds", "Status AVI Length", "Play AVI"}));
  EXPECT_EQ(sounds.calls, Commands{"StopAllSounds"});
  // The slider counts tenths of a second: a length of 125300 ms divided by 100 gives 1253.
  EXPECT_EQ(Slider().maximum(), 1253);
  EXPECT_TRUE(Timer("MCITimer").isActive());
  EXPECT_EQ(Timer("MCITimer").interval(), 1000);
  EXPECT_TRUE(Control("MediaPanel")->isVisible());
  EXPECT_TRUE(ShowsPause());
}

TEST_F(PlayerTest, OpeningAVideoCentresItsFrameBetweenTheHeadlineAndTheText) {
  mci.replies["Where AVI Source"] = "0 0 320 240";
  mci.replies["Status AVI Length"] = "250";
  video.Enter(Document(store::kVideo, "fusee"));
  // The leading blank gives the handle command two blanks before the number.
  const std::string handle = " " + std::to_string(testsupport::FakeMediaControl::kHandle);
  EXPECT_EQ(mci.Take(), (Commands{"stop avi", "Close AVI", "Open /cd2/media/avi/fusee.avi Alias AVI",
                                  "Where AVI Source", "SET AVI SEEK Exactly off", "Realize AVI background",
                                  "Window AVI Handle " + handle, "Set AVI Time format Frames",
                                  "Status AVI Length", "Play AVI"}));
  QWidget* frame = Control("AviContainer");
  ASSERT_EQ(mci.windows, std::vector<platform::VideoSink*>{dynamic_cast<platform::VideoSink*>(frame)});
  // For video the time format is frames, so the slider maximum is the length itself.
  EXPECT_EQ(Slider().maximum(), 250);
  EXPECT_TRUE(frame->isVisible());
  // The border is whatever the frame adds around its contents, so the expected size is the source
  // size from "Where" plus that border.
  const int border = frame->width() - frame->contentsRect().width();
  EXPECT_EQ(frame->size(), QSize(320 + border, 240 + border));  // the picture and its border
  const QWidget* band = Control("BackHead");
  // The expected horizontal centre lies halfway between the band's left edge and the sidebar's
  // left edge, less 100/15, which is 6 in integer arithmetic.
  const int middle = (band->x() + Control("Sidebar")->x() - 100 / 15) / 2;
  EXPECT_NEAR(frame->geometry().center().x(), middle, 1);
  // top0 is the first row under the headline plus 6 pixels. The gap above the frame must equal the
  // gap below it to the text container, within 2 pixels.
  const int top0 = band->y() + Control<QLabel>("Headline").sizeHint().height() + 100 / 15;
  EXPECT_NEAR(frame->y() - top0, Control("Container")->y() - frame->geometry().bottom() - 1, 2);
  EXPECT_TRUE(Control("Container")->isVisible());
  // Opening a video adds exactly one sidebar command.
  EXPECT_EQ(sidebarCommands, Commands{"Plein écran"});
}

TEST_F(PlayerTest, AMediumThatCannotBeOpenedIsReportedOnceAndLeavesNoDeviceOpen) {
  for (const std::uint8_t type : {store::kSound, store::kVideo}) {
    SCOPED_TRACE(type);
    // The reply "#" makes the open fail for whichever type is tried.
    mci.replies["Open /cd1/media/wave/absent.wav Alias AVI"] = "#";
    mci.replies["Open /cd2/media/avi/absent.avi Alias AVI"] = "#";
    QStringList messages;
    // The handler records the box text, or an empty string for any other modal, and closes it so
    // the test goes on.
    testsupport::WhenModalOpens([&messages](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      messages << (box ? box->text() : QString());
      if (box) {
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
      }
      modal->close();
    });
    const int forgottenBefore = forgotten;
    // The cast gives both branches of the conditional the common type DocumentView&.
    DocumentView& view = type == store::kSound ? static_cast<DocumentView&>(sound) : video;
    view.Enter(Document(type, "absent"));
    QApplication::processEvents();
    EXPECT_EQ(messages, QStringList{"Le média demandé n'a pu être chargé. Vérifiez la présence du CD-ROM."});
    // A failed open calls the forget callback exactly once.
    EXPECT_EQ(forgotten, forgottenBefore + 1);
    const Commands sent = mci.Take();
    ASSERT_GE(sent.size(), 2u);
    // The last command must close the device, and no play may have been sent.
    EXPECT_TRUE(sent.back() == "Close AVI") << sent.back();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Play AVI"), 0);
    EXPECT_FALSE(Timer("MCITimer").isActive());
    for (const char* name : {"MediaPanel", "Container", "AviContainer", "BackHead", "Sidebar"})
      EXPECT_FALSE(Control(name)->isVisible()) << name;
  }
}

TEST_F(PlayerTest, GoStopsWhatPlaysAndPlaysWhatStandsAndIgnoresOtherModes) {
  struct Case {
    const char* mode;
    Commands sent;
    bool pause;  // the picture afterwards
  };
  // Only "playing" and "stopped" lead to a command. Playing is stopped and shows the play picture;
  // stopped starts playing and shows pause; any other reply leaves the picture as it was.
  const Case cases[] = {{"playing", {"Status AVI Mode", "Stop AVI"}, false},
                        {"stopped", {"Status AVI Mode", "Play AVI"}, true},
                        {"paused", {"Status AVI Mode"}, true},
                        {"seeking", {"Status AVI Mode"}, true},
                        {"#", {"Status AVI Mode"}, true}};
  OpenSound();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The pause picture is set before each click, so an unchanged picture proves the click left it
    // alone.
    Control<QToolButton>("Go").setIcon(images::PauseIcon());
    mci.replies["Status AVI Mode"] = c.mode;
    Control<QToolButton>("Go").click();
    EXPECT_EQ(mci.Take(), c.sent);
    EXPECT_EQ(ShowsPause(), c.pause);
  }
}

TEST_F(PlayerTest, TheButtonSinksWhilePressed) {
  auto& go = Control<QToolButton>("Go");
  const QPoint rest = go.pos();
  Mouse(go, QEvent::MouseButtonPress, QPoint(5, 5));
  // While pressed, the button sits one pixel lower and to the right, and it returns on release.
  EXPECT_EQ(go.pos(), rest + QPoint(1, 1));
  Mouse(go, QEvent::MouseButtonRelease, QPoint(5, 5));
  EXPECT_EQ(go.pos(), rest);
}

TEST_F(PlayerTest, DraggingTheSliderSeeksInMillisecondsForASoundAndInFramesForAVideo) {
  struct Case {
    std::uint8_t type;
    const char* mode;
    std::string command;  // empty: none
  };
  // A slider value of 500 is 50000 ms for a sound (tenths times 100) and frame 500 for a video. A
  // paused medium is only asked its mode. Note the two blanks before the number.
  const Case cases[] = {{store::kSound, "playing", "Play AVI From  50000"},
                        {store::kSound, "stopped", "Seek AVI To  50000"},
                        {store::kSound, "paused", ""},
                        {store::kVideo, "playing", "Play AVI From  500"},
                        {store::kVideo, "stopped", "Seek AVI To  500"}};
  mci.replies["Where AVI Source"] = "0 0 32 24";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    mci.replies["Status AVI Length"] = c.type == store::kSound ? "125300" : "1000";
    if (c.type == store::kSound) sound.Enter(Document(c.type, "rossign"));
    else video.Enter(Document(c.type, "fusee"));
    mci.replies["Status AVI Mode"] = c.mode;
    // The press marks the slider as held; its own commands are thrown away.
    Mouse(Slider(), QEvent::MouseButtonPress, QPoint(2, Slider().height() / 2));
    mci.Take();
    Slider().setValue(500);
    Commands expected{"Status AVI Mode"};
    if (!c.command.empty()) expected.push_back(c.command);
    EXPECT_EQ(mci.Take(), expected);
    // Once released, moving the slider sends nothing: only a held slider seeks.
    Mouse(Slider(), QEvent::MouseButtonRelease, QPoint(2, Slider().height() / 2));
    Slider().setValue(600);  // the clock moving it
    EXPECT_EQ(mci.Take(), Commands{});
  }
}

TEST_F(PlayerTest, TheClockFollowsThePositionAndSetsThePictureWhenTheModeChanges) {
  OpenSound();
  // 50099 ms is divided by 100 and truncated, which puts the slider at 500.
  mci.replies["Status AVI Position"] = "50099";
  mci.replies["Status AVI Mode"] = "playing";
  Control<QToolButton>("Go").setIcon(images::PlayIcon());
  Tick(Timer("MCITimer"));
  // The first tick after opening changes the mode seen last, so the picture is set to match
  // "playing".
  EXPECT_EQ(Slider().value(), 500);
  EXPECT_TRUE(ShowsPause());
  // The same mode again leaves the picture alone.
  Control<QToolButton>("Go").setIcon(images::PlayIcon());
  Tick(Timer("MCITimer"));
  EXPECT_TRUE(ShowsPlay());
  // A change to "stopped" sets the play picture.
  mci.replies["Status AVI Mode"] = "stopped";
  Tick(Timer("MCITimer"));
  EXPECT_TRUE(ShowsPlay());
  mci.replies["Status AVI Mode"] = "playing";
  Tick(Timer("MCITimer"));
  EXPECT_TRUE(ShowsPause());
}

TEST_F(PlayerTest, WhileTheSliderIsHeldTheClockKeepsStillAndAfterwardsSetsThePictureAnew) {
  OpenSound();
  mci.replies["Status AVI Mode"] = "playing";
  mci.replies["Status AVI Position"] = "20000";
  Tick(Timer("MCITimer"));
  Mouse(Slider(), QEvent::MouseButtonPress, QPoint(2, Slider().height() / 2));
  const int held = Slider().value();
  mci.Take();
  // While the slider is held, a new position must not reach the slider.
  mci.replies["Status AVI Position"] = "90000";
  Control<QToolButton>("Go").setIcon(images::PlayIcon());
  Tick(Timer("MCITimer"));
  // Not one command sent during the held tick may be a "Status" query.
  for (const std::string& command : mci.Take()) EXPECT_EQ(command.rfind("Status", 0), std::string::npos) << command;
  EXPECT_EQ(Slider().value(), held);
  EXPECT_TRUE(ShowsPlay());
  Mouse(Slider(), QEvent::MouseButtonRelease, QPoint(2, Slider().height() / 2));
  Tick(Timer("MCITimer"));  // still "playing", but the mode seen last was none
  // After release, 90000 ms gives 900. The mode seen last was reset, so "playing" counts as a
  // change again and sets the pause picture.
  EXPECT_EQ(Slider().value(), 900);
  EXPECT_TRUE(ShowsPause());
}

TEST_F(PlayerTest, AtTheEndTheMediumGoesBackToItsStartAndShowsPlay) {
  OpenSound();
  mci.replies["Status AVI Mode"] = "playing";
  // 125250 is still below the length of 125300, so no rewind happens yet.
  mci.replies["Status AVI Position"] = "125250";
  Tick(Timer("MCITimer"));
  EXPECT_EQ(std::count(mci.sent.begin(), mci.sent.end(), "Seek AVI to Start"), 0);
  // At the full length and stopped, the tick rewinds exactly once, and the slider rests at its
  // maximum.
  mci.replies["Status AVI Position"] = "125300";
  mci.replies["Status AVI Mode"] = "stopped";
  mci.Take();
  Tick(Timer("MCITimer"));
  const Commands sent = mci.Take();
  EXPECT_EQ(Slider().value(), Slider().maximum());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Seek AVI to Start"), 1);
  EXPECT_TRUE(ShowsPlay());
}

TEST_F(PlayerTest, TheVideoIsRedrawnOnceWhenAnotherWindowComesInFrontAndOnceWhenItsWindowIsBack) {
  mci.replies["Where AVI Source"] = "0 0 32 24";
  video.Enter(Document(store::kVideo, "fusee"));
  QWidget other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  if (window.isActiveWindow()) GTEST_SKIP() << "this platform does not move the activation";
  // The update command carries two blanks before the handle.
  const std::string update = "Update AVI hdc  " + std::to_string(testsupport::FakeMediaControl::kHandle);
  auto updates = [&] {
    const Commands sent = mci.Take();
    return std::count(sent.begin(), sent.end(), update);
  };
  mci.Take();
  // Losing activation redraws once at the next tick and not again while it stays lost.
  Tick(Timer("MCITimer"));
  EXPECT_EQ(updates(), 1);
  Tick(Timer("MCITimer"));
  EXPECT_EQ(updates(), 0);
  // Getting the activation back redraws once more.
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
  Tick(Timer("MCITimer"));
  EXPECT_EQ(updates(), 1);
  Tick(Timer("MCITimer"));
  EXPECT_EQ(updates(), 0);
}

TEST_F(PlayerTest, AResizeLaysTheTextOutAgainAndLeavesTheDeviceAlone) {
  mci.replies["Where AVI Source"] = "0 0 64 48";
  const store::DocumentRecord document = Document(store::kVideo, "fusee");
  video.Enter(document);
  mci.Take();
  window.resize(1000, 700);
  QApplication::processEvents();
  video.Refresh(document);
  // Refresh after a resize only lays the text out again: no device command, the clock still
  // running, and the frame still the source size.
  EXPECT_EQ(mci.Take(), Commands{});
  EXPECT_TRUE(Timer("MCITimer").isActive());
  EXPECT_TRUE(Control("AviContainer")->isVisible());
  const QWidget* frame = Control("AviContainer");
  const int border = frame->width() - frame->contentsRect().width();
  EXPECT_EQ(frame->size(), QSize(64 + border, 48 + border));
}

// The bar placed again shows the pause picture; a paused sound gets its play
// picture back at the next tick, although its mode did not change.
TEST_F(PlayerTest, APausedSoundShowsThePlayPictureAgainAfterAResize) {
  OpenSound();
  mci.replies["Status AVI Mode"] = "stopped";
  Tick(Timer("MCITimer"));
  ASSERT_TRUE(ShowsPlay());
  const store::DocumentRecord document = Document(store::kSound, "rossign ");
  // Refresh places the bar again with the pause picture, whatever the mode.
  sound.Refresh(document);
  EXPECT_TRUE(ShowsPause());
  Tick(Timer("MCITimer"));
  EXPECT_TRUE(ShowsPlay());
}

TEST_F(PlayerTest, LeavingStopsTheClockAndClosesTheDevice) {
  OpenSound();
  sound.Leave();
  // Leaving sends only the close command, with no stop before it.
  EXPECT_EQ(mci.Take(), Commands{"Close AVI"});
  EXPECT_FALSE(Timer("MCITimer").isActive());
  EXPECT_FALSE(Control("MediaPanel")->isVisible());
  EXPECT_FALSE(Control("Container")->isVisible());
}

TEST_F(PlayerTest, OpeningASoundStopsTheSlideShowsClock) {
  // A wait of 5 starts the slide clock, which opening a sound must then stop.
  slides.Enter(Document(store::kSlideShow, "", "bmp:a:wait:5"));
  ASSERT_TRUE(Timer("SlideTimer").isActive());
  OpenSound();
  EXPECT_FALSE(Timer("SlideTimer").isActive());
}

}  // namespace
}  // namespace views
