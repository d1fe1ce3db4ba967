// The guided tours through the real main window: the bands of the "Visite"
// tab, the spoken introduction, the stops opened and marked from the list and
// its popup, and the marks that outlive the program while the installed tour
// file stays as it was.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "app/forms/channelpanel.h"
#include "app/forms/formmain.h"
#include "app/forms/toolkitpanel.h"
#include "app/mediaservices.h"
#include "common/stringtable.h"
#include "e2e/reader.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

constexpr int kVisitTab = 6;
constexpr int kBand = app::kTourBandPixels;
const std::string kTourZero = std::string(SAMPLE_OUT) + "/data/varelo99.c0";

class ToursTest : public ::testing::Test {
 protected:
  void SetUp() override { StartReader(); }
  void StartReader(const std::string& dataFolder = "") {
    reader = std::make_unique<Reader>();
    if (!dataFolder.empty()) reader->SetDataFolder(dataFolder);
    ASSERT_TRUE(reader->Start(QSize(1000, 860)));
    reader->Window().OpenSearchTool();
    QMetaObject::invokeMethod(reader->Window().findChild<QObject*>("TabPanel"), "TabClicked",
                              Q_ARG(int, kVisitTab - 1));
    Settle();
  }
  app::ChannelPanel& Panel() const { return *reader->Window().ToolKit()->Channel(); }
  QTreeWidget& Stops() const { return *Panel().Stops(); }
  void PressBand(int y) {
    QTest::mousePress(Panel().Picture(), Qt::LeftButton, Qt::NoModifier, QPoint(20, y));
    Settle();
  }
  QStringList Titles() const {
    QStringList titles;
    for (int row = 0; row < Stops().topLevelItemCount(); ++row) titles << Stops().topLevelItem(row)->text(0);
    return titles;
  }
  std::vector<bool> Marks() const {
    std::vector<bool> marks;
    for (int row = 0; row < Stops().topLevelItemCount(); ++row)
      marks.push_back(app::ChannelPanel::IsVisited(*Stops().topLevelItem(row)));
    return marks;
  }
  QRect ItemRect(int row) const { return Stops().visualItemRect(Stops().topLevelItem(row)); }
  // A right click on the list opens the popup; it is handed back open.
  QMenu& OpenPopup(int row) {
    QTest::mouseClick(Stops().viewport(), Qt::RightButton, Qt::NoModifier, ItemRect(row).center());
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr);
    return menu ? *menu : *Panel().Popup();
  }
  void Choose(QMenu& menu, const char* item) {
    QAction* action = menu.findChild<QAction*>(item);
    menu.close();
    action->trigger();
    Settle();
  }

  std::unique_ptr<Reader> reader;
};

TEST_F(ToursTest, BandsAreChosenAtTheirPixelEdgesAndTheIntroductionPlays) {
  // Tour 0 is read at start-up.
  EXPECT_EQ(Titles().size(), 8);
  EXPECT_EQ(Titles().front(), "Lascaux");
  EXPECT_EQ(Marks(), std::vector<bool>(8, false));
  // The sound of the search tool opening ends before a band is chosen.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !reader->App().media().EffectPlaying(); }, 3000));

  PressBand(3 * kBand - 1);  // the lowest row of band 2
  EXPECT_EQ(Titles().front(), "Cellule");
  QTest::qWait(400);  // the click is over, the introduction speaks for seconds
  EXPECT_TRUE(reader->App().media().EffectPlaying());
  PressBand(3 * kBand);  // the top row of band 3
  EXPECT_EQ(Titles().front(), "Paris");

  // The chosen band looks raised: white above and left, black below and right,
  // grey one pixel inside.
  const QImage drawn = Panel().Picture()->grab().toImage();
  const int top = 3 * kBand, bottom = top + kBand - 1, right = drawn.width() - 1;
  EXPECT_EQ(drawn.pixelColor(10, top), QColor(Qt::white));
  EXPECT_EQ(drawn.pixelColor(0, top + 10), QColor(Qt::white));
  EXPECT_EQ(drawn.pixelColor(10, bottom), QColor(Qt::black));
  EXPECT_EQ(drawn.pixelColor(right, top + 10), QColor(Qt::black));
  EXPECT_EQ(drawn.pixelColor(10, bottom - 1), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(drawn.pixelColor(right - 1, top + 10), QColor(0x80, 0x80, 0x80));
  // The band chosen before is plain again.
  EXPECT_NE(drawn.pixelColor(10, 3 * kBand - 1), QColor(Qt::black));
}

TEST_F(ToursTest, ABandBelowTheLastTourIsRefusedAndTheListStays) {
  PressBand(kBand);
  QString said;
  testsupport::WhenModalOpens([&said](QWidget* box) {
    said = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  PressBand(4 * kBand + 5);  // below the fourth and last tour
  EXPECT_EQ(said, QString::fromUtf8(common::LoadResString(common::kStrTourMissing).data()));
  EXPECT_EQ(Titles().front(), QString::fromUtf8("Cathédrales gothiques"));
}

TEST_F(ToursTest, StopsAreVisitedAndMarkedAndTheMarksOutliveTheProgram) {
  const std::string installed = testsupport::ReadFile(kTourZero);

  // A double click opens the stop and marks it.
  QTest::mouseClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(1).center());
  QTest::mouseDClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(1).center());
  Settle();
  EXPECT_EQ(reader->CurrentIdent(), 1002);
  EXPECT_FALSE(reader->Window().IsSearchToolOpen());
  reader->Window().OpenSearchTool();
  Settle();
  EXPECT_EQ(Marks(), std::vector<bool>({false, true, false, false, false, false, false, false}));

  // The popup offers the mark the selected stop does not have.
  QTest::mouseClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(4).center());
  QMenu& popup = OpenPopup(4);
  EXPECT_TRUE(popup.findChild<QAction*>("popChannelVisited")->isVisible());
  EXPECT_FALSE(popup.findChild<QAction*>("popChannelToVisit")->isVisible());
  EXPECT_EQ(popup.defaultAction(), popup.findChild<QAction*>("popChannelShow"));
  Choose(popup, "popChannelVisited");
  EXPECT_EQ(Marks(), std::vector<bool>({false, true, false, false, true, false, false, false}));
  QMenu& again = OpenPopup(4);
  EXPECT_FALSE(again.findChild<QAction*>("popChannelVisited")->isVisible());
  EXPECT_TRUE(again.findChild<QAction*>("popChannelToVisit")->isVisible());

  // "Sélectionner tout" marks every stop and leaves the list's selection alone.
  Choose(again, "popChannelAll");
  EXPECT_EQ(Marks(), std::vector<bool>(8, true));
  EXPECT_EQ(Stops().selectedItems().size(), 1);
  Choose(OpenPopup(4), "popChannelNone");
  EXPECT_EQ(Marks(), std::vector<bool>(8, false));
  Choose(OpenPopup(4), "popChannelVisited");
  QTest::mouseClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(7).center());
  Choose(OpenPopup(7), "popChannelVisited");

  reader->Window().close();
  reader.reset();
  StartReader();
  EXPECT_EQ(Marks(), std::vector<bool>({false, false, false, false, true, false, false, true}));
  EXPECT_EQ(testsupport::ReadFile(kTourZero), installed);
}

TEST_F(ToursTest, WithNoStopSelectedTheMarkingItemsChangeNothing) {
  // A right click below the last stop: nothing gets selected.
  const QPoint below = ItemRect(7).center() + QPoint(0, ItemRect(7).height() + 2);
  ASSERT_LT(below.y(), Stops().viewport()->height());
  QTest::mouseClick(Stops().viewport(), Qt::RightButton, Qt::NoModifier, below);
  Settle();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Stops().selectedItems().isEmpty());
  EXPECT_TRUE(popup->findChild<QAction*>("popChannelVisited")->isVisible());
  EXPECT_TRUE(popup->findChild<QAction*>("popChannelToVisit")->isVisible());
  Choose(*popup, "popChannelAll");
  EXPECT_EQ(Marks(), std::vector<bool>(8, true));
  popup = &OpenPopup(0);
  Stops().clearSelection();
  Choose(*popup, "popChannelToVisit");
  EXPECT_EQ(Marks(), std::vector<bool>(8, true));
}

// An installation whose tour files were damaged after it was built: one cut
// short, one leading to a document that is not there.
TEST_F(ToursTest, ACutTourShowsItsWholeStopsAndAMissingDocumentIsRefused) {
  const testsupport::TempFolder folder("installation");
  const auto data = folder.path() / "data";
  std::filesystem::copy(std::string(SAMPLE_OUT) + "/data", data, std::filesystem::copy_options::recursive);
  std::string tour = testsupport::ReadFile(data / "varelo99.c0");
  const std::int32_t missing = 1999999;
  for (int i = 0; i < 4; ++i) tour[43 + 30 + i] = static_cast<char>((missing >> (8 * i)) & 0xFF);
  testsupport::WriteFile(data / "varelo99.c0", tour);
  std::filesystem::resize_file(data / "varelo99.c1", 2 * 43 + 20);
  StartReader(data.string());

  const std::int32_t before = reader->CurrentIdent();
  QString said;
  testsupport::WhenModalOpens([&said](QWidget* box) {
    said = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  QTest::mouseClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(1).center());
  QTest::mouseDClick(Stops().viewport(), Qt::LeftButton, Qt::NoModifier, ItemRect(1).center());
  ASSERT_TRUE(QTest::qWaitFor([&said] { return !said.isEmpty(); }, 3000));
  Settle();
  EXPECT_EQ(said, QString::fromUtf8(common::LoadResString(common::kStrDocumentUnreadable).data()));
  EXPECT_EQ(reader->CurrentIdent(), before);
  EXPECT_EQ(Marks(), std::vector<bool>(8, false));

  PressBand(kBand);
  EXPECT_EQ(Titles(), QStringList({QString::fromUtf8("Cathédrales gothiques"), QString::fromUtf8("Molière")}));
}

}  // namespace
}  // namespace e2e
