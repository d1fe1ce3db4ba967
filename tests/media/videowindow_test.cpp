#include <gtest/gtest.h>

#include "media/videowindow.h"

namespace {

platform::VideoFrame Halves(int width, int height, std::uint32_t left, std::uint32_t right) {
  platform::VideoFrame frame{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.pixels.push_back(x < width / 2 ? left : right);
  return frame;
}

TEST(VideoWindowTest, PaintsTheLastFrameScaledIntoItsInside) {
  media::VideoWindow window;
  window.resize(160, 120);
  const QImage before = window.grab().toImage();
  EXPECT_EQ(before.pixelColor(80, 60), QColor(Qt::black));
  window.ShowFrame(Halves(80, 60, 0xffff0000u, 0xff0000ffu));
  window.ShowFrame(Halves(80, 60, 0xff00ff00u, 0xffffff00u));
  const QImage shown = window.grab().toImage();
  // Twice the size: each side keeps its colour right up to the middle.
  EXPECT_EQ(shown.pixelColor(10, 60), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(79, 60), QColor(0, 255, 0));
  EXPECT_EQ(shown.pixelColor(80, 60), QColor(255, 255, 0));
  EXPECT_EQ(shown.pixelColor(159, 119), QColor(255, 255, 0));
  // A frame that does not hold its pixels is not shown.
  window.ShowFrame(platform::VideoFrame{80, 60, {}});
  EXPECT_EQ(window.grab().toImage().pixelColor(10, 60), QColor(0, 255, 0));
}

}  // namespace
