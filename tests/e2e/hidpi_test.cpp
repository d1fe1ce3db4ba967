// The viewer on a high-density screen: run under QT_SCALE_FACTOR=2 as under 1,
// each surface keeps its logical place and size, and the surfaces the program
// draws itself (article text, sidebar) carry the screen's full detail rather
// than a picture drawn at half the density and blown up. With
// SAVORIA_SCREENSHOTS set to a folder, each state is also saved there.
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"

namespace e2e {
namespace {

int ScaleFactor() {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  return factor ? std::atoi(factor) : 1;
}

// Among the 2x2 blocks of `image` that lie on an edge (they differ from the
// block to their right), the share that are not of one colour. A picture
// drawn at half the density and blown up has none.
double DetailShare(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const auto gray = [&](int x, int y) { return qGray(rgb.pixel(x, y)); };
  int edges = 0, detailed = 0;
  for (int y = 0; y + 1 < rgb.height(); y += 2)
    for (int x = 0; x + 3 < rgb.width(); x += 2) {
      if (std::abs(gray(x, y) - gray(x + 2, y)) < 48) continue;
      ++edges;
      const int a = gray(x, y);
      for (const int b : {gray(x + 1, y), gray(x, y + 1), gray(x + 1, y + 1)})
        if (std::abs(a - b) >= 48) {
          ++detailed;
          break;
        }
    }
  return edges ? static_cast<double>(detailed) / edges : 0;
}

struct Surface {
  const char* name;
  const char* title;    // typed into the keyword list, or
  const char* menu;     // chosen from the menu bar
  const char* control;  // the surface that shows it
  QRect place;          // its logical geometry in a 1000 x 860 window
  bool drawnByUs;       // text and lines the program draws, not a bitmap
  bool shot;            // saved as a screenshot of the program
};

void PrintTo(const Surface& surface, std::ostream* out) { *out << surface.name; }

class HighDensityTest : public ::testing::TestWithParam<Surface> {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start(QSize(1000, 860))); }
  Reader reader;
};

TEST_P(HighDensityTest, KeepsItsLogicalPlaceAndTheScreensDetail) {
  const Surface& surface = GetParam();
  if (surface.title) {
    reader.OpenByTypeAhead(surface.title);
  } else {
    reader.ChooseMenu(surface.menu);
  }
  Settle();
  QWidget* shown = reader.Window().findChild<QWidget*>(surface.control);
  ASSERT_TRUE(shown && shown->isVisible()) << surface.control;
  EXPECT_EQ(shown->devicePixelRatio(), ScaleFactor());
  EXPECT_EQ(shown->geometry(), surface.place);

  const QImage picture = shown->grab().toImage();
  EXPECT_EQ(picture.size(), surface.place.size() * ScaleFactor());
  if (ScaleFactor() == 2 && surface.drawnByUs) {
    EXPECT_GT(DetailShare(picture), 0.3);
    // The same surface at half the density, blown up: what the measure must tell apart.
    EXPECT_LT(DetailShare(picture.scaled(picture.size() / 2).scaled(picture.size())), 0.05);
  }

  const char* folder = std::getenv("SAVORIA_SCREENSHOTS");
  if (folder && surface.shot)
    reader.Window().grab().save(QString("%1/%2-x%3.png").arg(folder, surface.name).arg(ScaleFactor()));
}

INSTANTIATE_TEST_SUITE_P(
    Views, HighDensityTest,
    ::testing::Values(Surface{"article", "paris", nullptr, "Container", QRect(193, 35, 633, 777), true, true},
                      Surface{"sidebar", "paris", nullptr, "Sidebar", QRect(833, 4, 160, 805), true, false},
                      Surface{"picture", "Vallée de la Loire (carte)", nullptr, "PicContainer", QRect(169, 174, 480, 360), false, true},
                      Surface{"hyperpage", nullptr, "menuViewHome", "HyperOut", QRect(111, 216, 611, 386), false, true},
                      Surface{"map", nullptr, "menuViewAtlas", "PicContainer", QRect(6, 33, 820, 719), false, true}),
    [](const ::testing::TestParamInfo<Surface>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace e2e
