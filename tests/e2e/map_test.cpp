// The sample's atlas in the real viewer: labels drawn over the chosen layer,
// toggles and layers switched by mouse and keys, a label opening its article,
// and a map link ringing its place inside the visible part of the map.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "media/dbipicture.h"
#include "media/mapdefinition.h"
#include "store/documentstore.h"

namespace e2e {
namespace {

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
    map = media::ReadMapDefinition(
        store::DocumentStore(std::string(SAMPLE_OUT) + "/data/").LoadDocumentByIdent(48318).Body);
    ASSERT_GE(map.spots.size(), 10u);
  }
  template <typename W = QWidget>
  W& Control(const char* name) const {
    return *reader.Window().Surface()->findChild<W*>(name);
  }
  QLabel& Pic() const { return Control<QLabel>("Pic"); }
  QImage Drawn() const { return Pic().pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
  // The middle of a place's label, past its symbol.
  QPoint Label(std::size_t spot) const { return {map.spots[spot].x + 30, map.spots[spot].y + 6}; }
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
  const QImage layer = media::LoadDbiPicture(std::string(SAMPLE_OUT) + "/cd1/media/bmp/", map.layerPictures[0])
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(Drawn(), layer);  // the labels are drawn over it
  reader.Window().grab().save("/tmp/e2e-map-atlas.png");
  Hover(Label(1));
  EXPECT_EQ(Pic().toolTip(), "Paris (Capitales)");
  EXPECT_EQ(Pic().cursor().shape(), Qt::PointingHandCursor);
  // The capitals switched off: Paris no longer answers.
  QTest::mouseClick(&Control<QToolButton>("TextLayer(2)"), Qt::LeftButton);
  Settle();
  Hover(Label(1) + QPoint(1, 0));
  EXPECT_EQ(Pic().toolTip(), "");
  QTest::mouseClick(&Control<QToolButton>("TextLayer(2)"), Qt::LeftButton);
  Settle();
  // A place without a link never answers.
  Hover(Label(8));
  EXPECT_EQ(Pic().toolTip(), "");
  // Towns are off at start: Versailles is neither drawn nor reachable.
  Hover(Label(3));
  EXPECT_EQ(Pic().toolTip(), "");

  // The other layer, chosen with the keyboard.
  const QImage political = Drawn();
  Control<QComboBox>("picLayer").setFocus();
  QTest::keyClick(&Control<QComboBox>("picLayer"), Qt::Key_Down);
  Settle();
  EXPECT_EQ(Control<QComboBox>("picLayer").currentText(), "physique");
  EXPECT_NE(Drawn(), political);

  QTest::mouseClick(&Pic(), Qt::LeftButton, Qt::NoModifier, Label(1));
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), 4004);
  EXPECT_FALSE(Control("PicContainer").isVisible());
}

TEST_F(MapTest, AMapLinkRingsItsPlaceInView) {
  reader.OpenByTypeAhead("Paris sur la carte");
  Settle();
  ASSERT_EQ(reader.CurrentIdent(), 25001);
  const media::MapSpot& paris = map.spots[1];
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

}  // namespace
}  // namespace e2e
