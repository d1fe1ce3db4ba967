/*
 * Checks ViewportWidgets against a surface built like the main window's: a hidden boxed frame with
 * a 2-pixel line holding a label, two bars and a corner frame, all found by object name. The tests
 * set a picture, apply a layout that LayOutImagePicture computes in twips at 15 per pixel, and
 * read back the children's geometry, visibility and scroll values.
 */
#include "media/viewportwidgets.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace media {
namespace {

constexpr int kTwips = 15;

// The controls as the main window makes them: the bars come with the
// orientation their names suggest, which is the wrong way round.
class Viewport : public ::testing::Test {
 protected:
  Viewport() {
    surface.resize(1000, 800);
    auto* frame = new QFrame(&surface);
    frame->setObjectName("PicContainer");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    // Starting hidden means Shown can only be true once Apply shows the frame.
    frame->hide();
    (new QLabel(frame))->setObjectName("Pic");
    (new QScrollBar(Qt::Horizontal, frame))->setObjectName("HScrollBar");
    (new QScrollBar(Qt::Vertical, frame))->setObjectName("wScrollBar");
    (new QFrame(frame))->setObjectName("Bit");
  }
  template <typename W = QWidget>
  W* Child(const char* name) const { return surface.findChild<W*>(name); }
  // isVisibleTo the surface is used because the surface is never shown, so isVisible would stay
  // false.
  bool Shown(const char* name) const { return Child(name)->isVisibleTo(&surface); }

  QWidget surface;
};

TEST_F(Viewport, LargePictureGetsBothBarsThatScrollIt) {
  ViewportWidgets viewport(surface, kTwips);
  EXPECT_FALSE(viewport.HasPicture());
  viewport.SetPicture(QImage(1400, 1000, QImage::Format_RGB32));
  ASSERT_TRUE(viewport.HasPicture());
  const ViewportMetrics m = viewport.Metrics();
  EXPECT_EQ(m.pictureWidth, 1400 * kTwips);
  // Four pixels are the 2-pixel line on both sides, which is 60 twips.
  EXPECT_EQ(m.border, 4 * kTwips);
  // The space starts at (100, 60) pixels and is 600 by 400 pixels, so the 1400 by 1000 picture
  // overflows both ways.
  viewport.Apply(LayOutImagePicture({1500, 900, 1500 + 600 * kTwips, 900 + 400 * kTwips}, m));

  auto* vertical = Child<QScrollBar>("HScrollBar");
  auto* horizontal = Child<QScrollBar>("wScrollBar");
  // HScrollBar was made horizontal, yet construction leaves it vertical, matching its use.
  EXPECT_EQ(vertical->orientation(), Qt::Vertical);
  EXPECT_EQ(horizontal->orientation(), Qt::Horizontal);
  EXPECT_TRUE(Shown("PicContainer"));
  // With both bars the frame keeps the space's width, but not the height of
  // the horizontal bar.
  const QRect frame = Child("PicContainer")->geometry();
  EXPECT_EQ(frame, QRect(100, 60, 600, 400 - m.horizontalBarHeight / kTwips));
  EXPECT_TRUE(Shown("HScrollBar") && Shown("wScrollBar") && Shown("Bit"));
  // Bars lie inside the border.
  EXPECT_EQ(vertical->geometry().right(), frame.width() - 2 - 1);
  EXPECT_EQ(horizontal->geometry().bottom(), frame.height() - 2 - 1);
  EXPECT_EQ(vertical->singleStep(), 15);
  EXPECT_EQ(horizontal->pageStep(), 150);

  vertical->setValue(150);
  horizontal->setValue(300);
  // Scroll values are in twips: 150 / 15 moves the picture up 10 pixels and 300 / 15 moves it left
  // 20, each from the 2-pixel border.
  EXPECT_EQ(Child("Pic")->pos(), QPoint(2 - 20, 2 - 10));
}

TEST_F(Viewport, SmallPictureAfterALargeOneDropsTheBarsAndTheScroll) {
  ViewportWidgets viewport(surface, kTwips);
  const ImageSpace space{0, 0, 600 * kTwips, 400 * kTwips};
  viewport.SetPicture(QImage(1400, 1000, QImage::Format_RGB32));
  viewport.Apply(LayOutImagePicture(space, viewport.Metrics()));
  // A scroll is set before the small picture, so the later (2, 2) position shows Apply discards
  // it.
  Child<QScrollBar>("HScrollBar")->setValue(900);
  viewport.SetPicture(QImage(200, 100, QImage::Format_RGB32));
  viewport.Apply(LayOutImagePicture(space, viewport.Metrics()));
  EXPECT_FALSE(Shown("HScrollBar"));
  EXPECT_FALSE(Shown("wScrollBar"));
  EXPECT_FALSE(Shown("Bit"));
  EXPECT_EQ(Child("Pic")->geometry(), QRect(2, 2, 200, 100));
  EXPECT_EQ(Child("PicContainer")->size(), QSize(204, 104));
  viewport.Hide();
  EXPECT_FALSE(Shown("PicContainer"));
}

TEST_F(Viewport, MissingControlIsNamed) {
  delete Child("Bit");
  try {
    ViewportWidgets viewport(surface, kTwips);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    // The error message must name the control that is missing.
    EXPECT_NE(std::string(e.what()).find("Bit"), std::string::npos);
  }
}

}  // namespace
}  // namespace media
