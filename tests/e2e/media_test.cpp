// Sounds, videos and slide shows of the sample, played by the real viewer as
// a reader does: opened by their titles, driven with the mouse and keys.
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "app/forms/sidebarwidget.h"
#include "e2e/reader.h"
#include "media/fullscreenwindow.h"
#include "views/imagelists.h"

namespace e2e {
namespace {

bool MediaBuilt() {
  const std::string root = SAMPLE_OUT;
  return std::filesystem::exists(root + "/cd1/media/wave/rossign.wav") &&
         std::filesystem::exists(root + "/cd2/media/avi/fusee.avi");
}

// Writes under /tmp with an e2e-media- prefix, for a person to look at; the result of QImage::save
// is ignored, so a failed write never fails a test.
void Save(const QImage& picture, const char* name) {
  picture.save(QString("/tmp/e2e-media-%1.png").arg(name));
}

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points SDL at its dummy audio driver so sounds can play without a sound device; the third
    // argument overwrites any value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without the sample's built media each test is skipped rather than failed.
    if (!MediaBuilt()) GTEST_SKIP() << "the sample's media were not built";
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
  }

  template <typename W = QWidget>
  W& Control(const char* name) const {
    // The result of findChild is dereferenced unchecked, so a name missing under the window's
    // surface crashes the test instead of failing it.
    return *reader.Window().Surface()->findChild<W*>(name);
  }
  // Waits until `done` holds, at most `ms`.
  static bool WaitFor(const std::function<bool()>& done, int ms) {
    return QTest::qWaitFor(done, ms);
  }
  // Compares 16-pixel renderings of the Go button's icon and of the pause icon; true while the
  // button offers to pause.
  bool ShowsPause() const {
    return Control<QToolButton>("Go").icon().pixmap(16).toImage() ==
           views::images::PauseIcon().pixmap(16).toImage();
  }
  void Click(QWidget& widget, QPoint at = {}) {
    // A null point means "not given", so the widget's centre is used and a click at its top-left
    // corner cannot be asked for.
    if (at.isNull()) at = widget.rect().center();
    // The pointer is moved in first so hover handling sees it before the click.
    QTest::mouseMove(&widget, at);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }
  // The sidebar's last command line: the one the view added.
  void ClickViewCommand() {
    app::SidebarWidget& sidebar = *reader.Window().Sidebar();
    const QImage image = sidebar.Image();
    // Scans rows from the bottom up, so the first pure-blue pixel found belongs to the lowest line
    // in the sidebar.
    for (int y = image.height() - 1; y >= 0; --y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(0, 0, 255)) {
          // Aims a little right of and above the blue pixel: one found at (10, 300) gives (12,
          // 297), and the click itself lands at (13, 297).
          const QPoint at(x + 2, y - 3);
          QTest::mouseMove(&sidebar, at);
          // A second move inside the sidebar, so it registers the pointer over the line before the
          // click.
          QTest::mouseMove(&sidebar, at + QPoint(1, 0));
          QTest::mouseClick(&sidebar, Qt::LeftButton, Qt::NoModifier, at + QPoint(1, 0));
          Settle();
          return;
        }
    ADD_FAILURE() << "no command line in the sidebar";
  }
  QImage Screen() const { return reader.Window().grab().toImage(); }
  // Takes the slider's handle and lets it go `pixels` further.
  static void DragHandle(QSlider& slider, int pixels) {
    // Starts from the centre of the handle's rectangle.
    const QPoint from = PartOf(slider, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, from);
    // Four intermediate moves of a quarter each: with 400 pixels the handle passes +100, +200,
    // +300 and +400, integer division truncating.
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(&slider, from + QPoint(pixels * step / 4, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(pixels, 0));
    Settle();
  }

  Reader reader;
};

TEST_F(MediaTest, ASoundPlaysItsSliderAdvancesGoPausesAndResumesAndTheEndRewinds) {
  reader.OpenByTypeAhead("Chant du rossignol");
  ASSERT_EQ(reader.CurrentIdent(), 22001);
  auto& slider = Control<QSlider>("Controller");
  EXPECT_TRUE(Control("MediaPanel").isVisible());
  EXPECT_GT(slider.maximum(), 10);
  // The sound must start moving the slider within 2.5 seconds, and keep moving it over the next
  // 1.1 seconds.
  ASSERT_TRUE(WaitFor([&] { return slider.value() > 0; }, 2500)) << "the slider stands still";
  const int first = slider.value();
  QTest::qWait(1100);
  EXPECT_GT(slider.value(), first);
  EXPECT_TRUE(ShowsPause());
  Save(Screen(), "sound");

  Click(Control("Go"));  // pause
  EXPECT_FALSE(ShowsPause());
  QTest::qWait(1100);
  // Read only after a first wait, so an update still in flight from before the pause doesn't count
  // as movement.
  const int paused = slider.value();
  QTest::qWait(1100);
  EXPECT_EQ(slider.value(), paused);
  Click(Control("Go"));  // play on
  EXPECT_TRUE(ShowsPause());
  ASSERT_TRUE(WaitFor([&] { return slider.value() > paused; }, 2500));

  // Taken near its end, the sound finishes and stands at its start again.
  DragHandle(slider, slider.width());
  // Dragging across the whole width puts the handle at or near the end: with a maximum of 200 the
  // value must pass 180.
  EXPECT_GT(slider.value(), slider.maximum() * 9 / 10);
  // Reaching the end must bring the slider back to 0 and the Go button back to its play icon,
  // within eight seconds.
  ASSERT_TRUE(WaitFor([&] { return slider.value() == 0 && !ShowsPause(); }, 8000))
      << "value " << slider.value() << " of " << slider.maximum();
}

TEST_F(MediaTest, AVideoPlaysCentredAboveItsCaptionAndInFullScreen) {
  reader.OpenByTypeAhead("Décollage d'une fusée");
  ASSERT_EQ(reader.CurrentIdent(), 22002);
  QWidget& frame = Control("AviContainer");
  ASSERT_TRUE(frame.isVisible());
  const QWidget& caption = Control("Container");
  EXPECT_LT(frame.geometry().bottom(), caption.y());
  // The right bound is the sidebar's left edge minus 100 / 15, which is 6 in integer division;
  // with BackHead at 10 and the sidebar at 700, the frame's centre must lie within 2 pixels of
  // 352.
  const int left = Control("BackHead").x(), right = reader.Window().Sidebar()->x() - 100 / 15;
  EXPECT_NEAR(frame.geometry().center().x(), (left + right) / 2, 2);
  // Samples every fourth pixel in each direction and is true at the first one brighter than grey
  // 40, so an all-black frame counts as not drawn yet.
  auto lit = [&] {
    const QImage image = frame.grab().toImage();
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4)
        if (qGray(image.pixel(x, y)) > 40) return true;
    return false;
  };
  ASSERT_TRUE(WaitFor(lit, 3000)) << "no frame was drawn";
  Save(Screen(), "video");

  ClickViewCommand();  // "Plein écran"
  QWidget* full = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    // Looks through every top-level widget and keeps the last visible full-screen window it finds.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<media::FullScreenWindow*>(top) && top->isVisible()) full = top;
    return full != nullptr;
  }, 3000)) << "no full-screen window";
  // Half a second for the full-screen window to draw before it is grabbed.
  QTest::qWait(500);
  Save(full->grab().toImage(), "fullscreen");
  QTest::keyClick(full, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !full->isVisible(); }, 2000));
}

TEST_F(MediaTest, ASlideShowRunsAndImageSuivanteSkipsToTheNextPicture) {
  reader.OpenByTypeAhead("Châteaux de la Loire");
  ASSERT_EQ(reader.CurrentIdent(), 23001);
  auto& picture = Control<QLabel>("SlidePic");
  auto& caption = Control<QLabel>("SlideCap");
  ASSERT_TRUE(picture.isVisible());
  EXPECT_TRUE(caption.text().startsWith("Chambord, commencé"));
  const QImage first = picture.pixmap().toImage();
  Save(Screen(), "slide1");
  // The command must change the slide at once, not at the timer's next tick.
  ClickViewCommand();  // "Image suivante", long before the four seconds are up
  EXPECT_TRUE(caption.text().startsWith("Chenonceau")) << caption.text().toStdString();
  EXPECT_NE(picture.pixmap().toImage(), first);
  // The caption's right edge must line up exactly with the picture's.
  EXPECT_EQ(caption.geometry().right(), picture.geometry().right());
  Save(Screen(), "slide2");
  // Then the clock takes over: two and a half seconds later, the third.
  EXPECT_TRUE(WaitFor([&] { return caption.text().startsWith("Amboise"); }, 4000)) << caption.text().toStdString();
}

}  // namespace
}  // namespace e2e
