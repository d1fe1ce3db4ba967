/*
 * Checks the about box: how its frame, credits box, scroll bar and close button are placed around
 * the two pictures, the tune it opens through the media control, the credits rising on a timer,
 * the scroll bar taking over, and Esc closing it. The fixture writes both pictures into a folder
 * of their own before building the form, because the form reads them while it is being built. The
 * media control is a fake that keeps the command strings it receives, and Take returns them. Tick
 * emits the timer's timeout directly, so no test waits out the interval.
 */
#include "app/forms/forminfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QApplication>

#include "support/fakemediacontrol.h"
#include "support/tempfolder.h"

namespace app {
namespace {

using testing::ElementsAre;

// A frame and a credits picture 600 pixels high in a bitmap folder of their own.
class FormInfoTest : public ::testing::Test {
 protected:
  // The frame is saved as PNG under the .dbi name and the credits as BMP. The form is created last
  // so that both files already exist when it loads them.
  FormInfoTest() {
    media_.BitmapFolder = folder_.slash();
    media_.WaveFolder = "/cd/media/wave/";
    QImage(456, 400, QImage::Format_RGB32).save(QString::fromStdString(folder_.slash() + "velabout.dbi"), "PNG");
    QImage credits(267, 600, QImage::Format_RGB32);
    credits.fill(Qt::white);
    credits.save(QString::fromStdString(folder_.slash() + "velinfo.bmp"), "BMP");
    form_ = std::make_unique<FormInfo>(nullptr, mci_, media_);
  }

  void Tick(int times) {
    // Emits the timeout signal synchronously, whether or not the timer is running.
    for (int i = 0; i < times; ++i) QMetaObject::invokeMethod(Timer(), "timeout");
  }
  QTimer* Timer() const { return form_->findChild<QTimer*>("Timer1"); }
  // The Info label is moved upward inside the box, so its y is minus the scroll offset.
  int InfoTop() const { return form_->findChild<QLabel*>("Info")->y(); }

  testsupport::TempFolder folder_;
  views::MediaFolders media_;
  testsupport::FakeMediaControl mci_;
  std::unique_ptr<FormInfo> form_;
};

TEST_F(FormInfoTest, BoxIsLaidOutAroundItsPicturesAndPlaysItsTune) {
  EXPECT_EQ(form_->windowTitle(), "A propos de Savoria 1999");
  EXPECT_EQ(form_->findChild<QLabel*>("BackDrop")->geometry(), QRect(7, 7, 456, 400));
  EXPECT_EQ(form_->findChild<QWidget*>("Box")->geometry(), QRect(154, 140, 267, 239));
  // The credits are 600 high and the box 239, which gives a maximum of 360. That matches the 360
  // one-pixel steps of the rise in the next test.
  EXPECT_EQ(form_->findChild<QScrollBar*>("InfoRoll")->maximum(), 600 - 239 - 1);
  EXPECT_EQ(form_->width(), 7 + 456 + 7);
  const QRect closeMe = form_->findChild<QPushButton*>("CloseMe")->geometry();
  EXPECT_EQ(closeMe.right() + 1, 7 + 456);
  EXPECT_EQ(closeMe.top(), 7 + 400 + 14);
  EXPECT_EQ(form_->height(), closeMe.bottom() + 1 + 7);
  EXPECT_EQ(Timer()->interval(), 100);
  // The tune's alias is closed before it is opened, so one left open is released first.
  EXPECT_THAT(mci_.Take(), ElementsAre("close info", "open /cd/media/wave/velinfo.wav alias info", "play info"));
}

TEST_F(FormInfoTest, CreditsRiseAfterThePauseUntilTheirEndIsVisible) {
  // The first 50 ticks are the pause, 5 s at 100 ms, and the credits do not move. Each later tick
  // lifts them one pixel.
  Tick(50);
  EXPECT_EQ(InfoTop(), 0);
  Tick(1);
  EXPECT_EQ(InfoTop(), -1);
  Tick(359);
  EXPECT_EQ(InfoTop(), -360);
  EXPECT_TRUE(Timer()->isActive());
  // Tick 411 reaches 239 - 600 = -361, the last one-pixel step the scroll range allows, and the
  // timer stops there.
  Tick(1);
  EXPECT_EQ(InfoTop(), 239 - 600);
  EXPECT_FALSE(Timer()->isActive());
}

TEST_F(FormInfoTest, TouchingTheScrollBarStopsTheRiseForGood) {
  Tick(60);
  // Moving the bar places the credits at minus its value and stops the timer. A single step then
  // moves them two pixels, and the timer stays off.
  form_->findChild<QScrollBar*>("InfoRoll")->setValue(120);
  EXPECT_EQ(InfoTop(), -120);
  EXPECT_FALSE(Timer()->isActive());
  form_->findChild<QScrollBar*>("InfoRoll")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(InfoTop(), -122);
  EXPECT_FALSE(Timer()->isActive());
}

TEST_F(FormInfoTest, EscClosesTheBoxAndStopsItsTune) {
  form_->show();
  mci_.Take();
  // Esc on the shown form hides it, and the tune is stopped and then closed.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &esc);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_THAT(mci_.Take(), ElementsAre("stop info", "close info"));
}

TEST(FormInfoPictures, MissingPicturesLeaveAnEmptyBoxThatDoesNotScroll) {
  testsupport::TempFolder folder;
  // Both picture folders point at an empty folder, so neither picture loads and the scroll range
  // is 0.
  views::MediaFolders media{folder.slash(), folder.slash(), "", "", "", ""};
  testsupport::FakeMediaControl mci;
  FormInfo form(nullptr, mci, media);
  EXPECT_EQ(form.findChild<QScrollBar*>("InfoRoll")->maximum(), 0);
  // 52 ticks pass the 50-tick pause. With nothing to scroll, the timer stops at the first step.
  for (int i = 0; i < 52; ++i) QMetaObject::invokeMethod(form.findChild<QTimer*>("Timer1"), "timeout");
  EXPECT_FALSE(form.findChild<QTimer*>("Timer1")->isActive());
}

}  // namespace
}  // namespace app
