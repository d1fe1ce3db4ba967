// The sample's maps in the real viewer: labels drawn over the chosen layer,
// toggles and layers switched by mouse and keys, a label opening its article,
// a map link ringing its place inside the visible part of the map, and every
// map of the atlas opening with its layers.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "media/dbipicture.h"
#include "media/mapdefinition.h"
#include "store/documentstore.h"

namespace e2e {
namespace {

media::MapDefinition SampleMap(std::int32_t ident) {
  return media::ReadMapDefinition(
      store::DocumentStore(std::string(SAMPLE_OUT) + "/data/").LoadDocumentByIdent(ident).Body);
}

const media::MapSpot& SpotNamed(const media::MapDefinition& map, const std::string& label) {
  const auto spot = std::find_if(map.spots.begin(), map.spots.end(),
                                 [&](const media::MapSpot& s) { return s.label == label; });
  if (spot == map.spots.end()) throw std::runtime_error("no place " + label + " on the map");
  return *spot;
}

QImage LayerPicture(const media::MapDefinition& map, int layer) {
  return media::LoadDbiPicture(std::string(SAMPLE_OUT) + "/cd1/media/bmp/", map.layerPictures[layer])
      .convertToFormat(QImage::Format_RGB32);
}

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
    map = SampleMap(48318);
  }
  template <typename W = QWidget>
  W& Control(const char* name) const {
    return *reader.Window().Surface()->findChild<W*>(name);
  }
  QLabel& Pic() const { return Control<QLabel>("Pic"); }
  QImage Drawn() const { return Pic().pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
  // The middle of a place's label, past its symbol, scrolled into view as a
  // user would with the bars.
  QPoint Label(const std::string& label) {
    const media::MapSpot& spot = SpotNamed(map, label);
    for (const auto& [name, at] : {std::pair{"HScrollBar", spot.y}, std::pair{"wScrollBar", spot.x}}) {
      auto& bar = Control<QScrollBar>(name);
      if (bar.isVisible()) bar.setValue(std::clamp((at - 150) * 15, 0, bar.maximum()));
    }
    Settle();
    return {spot.x + (media::MapLabelStyle(spot.style).symbol ? 24 : 10), spot.y + 6};
  }
  void Hover(QPoint at) {
    QTest::mouseMove(&Pic(), at);
    Settle();
  }
  void Open(const char* menu) {
    reader.ChooseMenu(menu);
    Settle();
  }

  Reader reader;
  media::MapDefinition map;
};

TEST_F(MapTest, LabelsAnswerThePointerAndOpenTheirArticle) {
  Open("menuViewAtlas");
  ASSERT_EQ(reader.CurrentIdent(), 48318);
  ASSERT_TRUE(Control("PicContainer").isVisible());
  ASSERT_TRUE(Control("MapPanel").isVisible());
  EXPECT_NE(Drawn(), LayerPicture(map, 0));  // the labels are drawn over it
  reader.Window().grab().save("/tmp/e2e-map-atlas.png");
  Hover(Label("Paris"));
  EXPECT_EQ(Pic().toolTip(), "Paris (Capitales)");
  EXPECT_EQ(Pic().cursor().shape(), Qt::PointingHandCursor);
  // The capitals switched off: Paris no longer answers.
  QTest::mouseClick(&Control<QToolButton>("TextLayer(2)"), Qt::LeftButton);
  Settle();
  Hover(Label("Paris") + QPoint(1, 0));
  EXPECT_EQ(Pic().toolTip(), "");
  QTest::mouseClick(&Control<QToolButton>("TextLayer(2)"), Qt::LeftButton);
  Settle();
  // A place without a link never answers.
  Hover(Label("Lyon"));
  EXPECT_EQ(Pic().toolTip(), "");
  // Towns are off at start: Avignon is neither drawn nor reachable.
  Hover(Label("Avignon"));
  EXPECT_EQ(Pic().toolTip(), "");

  // The other layer, chosen with the keyboard.
  const QImage political = Drawn();
  Control<QComboBox>("picLayer").setFocus();
  QTest::keyClick(&Control<QComboBox>("picLayer"), Qt::Key_Down);
  Settle();
  EXPECT_EQ(Control<QComboBox>("picLayer").currentText(), "physique");
  EXPECT_NE(Drawn(), political);

  QTest::mouseClick(&Pic(), Qt::LeftButton, Qt::NoModifier, Label("Paris"));
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), 4004);
  EXPECT_FALSE(Control("PicContainer").isVisible());
}

TEST_F(MapTest, AMapLinkRingsItsPlaceInView) {
  reader.OpenByTypeAhead("Paris sur la carte");
  Settle();
  ASSERT_EQ(reader.CurrentIdent(), 25001);
  const media::MapSpot& paris = SpotNamed(map, "Paris");
  const QImage drawn = Drawn();
  // The red ring around the place, inside the part of the map on screen.
  const QPoint ring(paris.x - 14, paris.y + 4);  // left of it: the label covers the right
  const QColor colour = drawn.pixelColor(ring);
  EXPECT_GT(colour.red(), 180);
  EXPECT_LT(colour.green(), 80);
  const QRect visible = Control("PicContainer").contentsRect().translated(-Pic().pos());
  EXPECT_TRUE(visible.contains(ring));
  reader.Window().grab().save("/tmp/e2e-map-link.png");
}

struct AtlasCase {
  const char* title;  // typed ahead to open the map
  std::int32_t ident;
  std::vector<QString> layers;
  std::string place;  // a label that opens an article
  QString tip;
  std::int32_t article;
};

void PrintTo(const AtlasCase& c, std::ostream* out) { *out << c.ident; }

class AtlasMapTest : public MapTest, public ::testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasMapTest, OpensSwitchesItsLayersAndOpensAnArticle) {
  const AtlasCase& c = GetParam();
  map = SampleMap(c.ident);
  reader.OpenByTypeAhead(c.title);
  Settle();
  ASSERT_EQ(reader.CurrentIdent(), c.ident);
  ASSERT_TRUE(Control("PicContainer").isVisible());
  auto& layers = Control<QComboBox>("picLayer");
  ASSERT_EQ(layers.count(), static_cast<int>(c.layers.size()));
  // Every layer loads its own picture (no placeholder) and gets the labels drawn over it.
  layers.setFocus();
  for (std::size_t k = 0; k < c.layers.size(); ++k) {
    if (k > 0) QTest::keyClick(&layers, Qt::Key_Down);
    Settle();
    EXPECT_EQ(layers.currentText(), c.layers[k]);
    const int slot = c.layers[k] == "politique" ? 0 : c.layers[k] == "physique" ? 1 : 2;
    const QImage picture = LayerPicture(map, slot);
    EXPECT_EQ(Pic().pixmap().size(), picture.size());
    EXPECT_NE(Drawn(), picture);
    reader.Window().grab().save(QString("/tmp/e2e-map-%1-%2.png").arg(c.ident).arg(c.layers[k]));
  }
  Hover(Label(c.place));
  EXPECT_EQ(Pic().toolTip(), c.tip);
  QTest::mouseClick(&Pic(), Qt::LeftButton, Qt::NoModifier, Label(c.place));
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), c.article);
}

INSTANTIATE_TEST_SUITE_P(
    Atlas, AtlasMapTest,
    ::testing::Values(AtlasCase{"Europe (carte)", 26001, {"politique", "physique", "satellite"}, "Rome",
                                "Rome (Capitales)", 1002},
                      AtlasCase{"Paris (plan)", 26002, {"politique", "physique", "satellite"}, "Notre-Dame",
                                "Notre-Dame", 2005},
                      AtlasCase{"Carte du ciel", 26003, {"politique", "satellite"}, "Orion", "Orion", 63821}),
    [](const ::testing::TestParamInfo<AtlasCase>& atlas) { return std::to_string(atlas.param.ident); });

// Each town and capital of the geographic maps stands on land in its
// layer pictures: labels and pictures come from the same coordinates.
TEST(AtlasPlaces, TownsStandOnLand) {
  for (const std::int32_t ident : {48318, 26001}) {
    const media::MapDefinition map = SampleMap(ident);
    const QImage political = LayerPicture(map, 0);
    const QColor sea = political.pixelColor(2, 2);
    for (const media::MapSpot& spot : map.spots) {
      if (spot.style < 1 || spot.style > 3) continue;
      const QPoint place(spot.x + 4, spot.y + 7);  // the middle of the symbol
      int land = 0;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) land += political.pixelColor(place + QPoint(dx, dy)) != sea;
      EXPECT_GT(land, 10) << ident << " " << spot.label;
    }
  }
}

}  // namespace
}  // namespace e2e
