#include "media/pictureviewport.h"

#include <gtest/gtest.h>
#include <ostream>

namespace media {
namespace {

// A space of 6000 × 4000 twips at (1500, 900), a 30-twip border and bars 255
// twips thick: the picture gets 6000 − 30 − 255 = 5715 across and
// 4000 − 30 − 255 = 3715 down before any bar is decided.
constexpr ImageSpace kSpace{1500, 900, 7500, 4900};
constexpr int kBorder = 30;
constexpr int kBar = 255;

ViewportMetrics Picture(int width, int height) { return {width, height, kBorder, kBar, kBar}; }

struct Case {
  const char* what;
  int width, height;
  Rect frame;
  ScrollBarPlace horizontal, vertical;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what << ' ' << c.width << 'x' << c.height; }

class ImagePicture : public ::testing::TestWithParam<Case> {};

TEST_P(ImagePicture, IsCentredOrScrolled) {
  const Case& c = GetParam();
  const ViewportLayout layout = LayOutImagePicture(kSpace, Picture(c.width, c.height));
  EXPECT_EQ(layout.frame, c.frame);
  EXPECT_EQ(layout.horizontal, c.horizontal);
  EXPECT_EQ(layout.vertical, c.vertical);
  EXPECT_EQ(layout.cornerShown, c.horizontal.shown && c.vertical.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ImagePicture,
    ::testing::Values(
        // Centred both ways, frame hugging the picture.
        Case{"smaller", 3000, 1500, {1500 + 1357, 900 + 1107, 3030, 1530}, {}, {}},
        // Exactly the measured space is not "smaller": a bar with nothing to scroll.
        Case{"equal", 5715, 1500, {1500, 2007, 5745, 1785}, {true, {0, 1500, 5715, kBar}, 0}, {}},
        // Wider only: as high as the picture plus the bar, as wide as the space less the other bar.
        Case{"wider", 9000, 1500, {1500, 2007, 5745, 1785}, {true, {0, 1500, 5715, kBar}, 3285}, {}},
        // Taller only: the frame gains the bar's width and stays centred across.
        Case{"taller", 3000, 6000, {2857, 900, 3285, 3745}, {}, {true, {3000, 0, kBar, 3715}, 2285}},
        // Both: each bar stops short of the corner and hides its thickness more.
        Case{"both", 9000, 6000, {1500, 900, 6000, 3745},
             {true, {0, 3460, 5715, kBar}, 3285}, {true, {5715, 0, kBar, 3460}, 2540}}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(ImagePicture, CornerSquareFillsTheGapBetweenBothBars) {
  const ViewportLayout layout = LayOutImagePicture(kSpace, Picture(9000, 6000));
  EXPECT_TRUE(layout.cornerShown);
  EXPECT_EQ(layout.corner, (Rect{5715, 3460, kBar, kBar}));
}

TEST(ScrollBars, TallPictureInALowFrameHidesTheDifference) {
  // 3000 twips of picture in a frame 2000 high, no horizontal bar.
  const ViewportLayout layout = PlaceScrollBars(4000, 2000, false, true, {3000, 3000, 0, kBar, kBar});
  EXPECT_EQ(layout.vertical.maximum, 1000);
  EXPECT_FALSE(layout.horizontal.shown);
  EXPECT_FALSE(layout.cornerShown);
}

}  // namespace
}  // namespace media
