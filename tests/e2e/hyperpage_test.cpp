// The sample's hyperpages in the real viewer: the start page with its tip,
// hover looks and animations, an itinerary followed page by page, and the
// memory game played to its end, all with the pointer as a reader moves it.
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "support/modal.h"

namespace e2e {
namespace {

constexpr int kBand = 386;  // rows of each band of a page picture

QRect Spot(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

// The box around every pixel in which two pictures differ; empty when none.
QRect Differences(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

bool SameIn(const QImage& a, const QImage& b, QRect area) { return a.copy(area) == b.copy(area); }

class HyperPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::filesystem::exists(std::string(SAMPLE_OUT) + "/cd1/media/bmp/accueil.dbi"))
      GTEST_SKIP() << "the sample's pages were not built";
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
    reader.ChooseMenu("menuViewHome");
    Settle();
  }
  QFrame& Page() const { return *reader.Window().Surface()->findChild<QFrame*>("HyperOut"); }
  QImage Shot() const { return Page().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void Move(QPoint at) {
    QTest::mouseMove(&Page(), at);
    Settle();
  }
  void Click(QPoint at) {
    Move(at);
    QTest::mouseClick(&Page(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }
  // Band `band` of a sample page's picture, as the page would show it.
  static QImage BandOf(const char* picture, int band) {
    const QImage whole(QString("%1/cd1/media/bmp/%2.dbi").arg(SAMPLE_OUT, picture));
    return whole.copy(0, band * kBand, 611, kBand).convertToFormat(QImage::Format_RGB32);
  }

  Reader reader;
};

TEST_F(HyperPageTest, StartPageHoversAndAnimates) {
  ASSERT_EQ(reader.CurrentIdent(), 60019);
  ASSERT_TRUE(Page().isVisible());
  EXPECT_EQ(Page().size(), QSize(611, 386));
  EXPECT_TRUE(Page().findChild<QLabel*>("QuickTip")->isVisible());
  EXPECT_TRUE(reader.Window().Surface()->findChild<QWidget*>("Container")->isVisible()) << "the welcome text";

  Move(QPoint(5, 5));  // over no spot
  reader.Window().grab().save("/tmp/e2e-hyperpage-start-window.png");
  const QImage first = Shot();
  QTest::qWait(400);
  Settle();
  const QImage later = Shot();
  first.save("/tmp/e2e-hyperpage-start-1.png");
  later.save("/tmp/e2e-hyperpage-start-2.png");
  const QRect windmill(440, 250, 48, 48), sun(548, 2, 56, 56);
  const QRect moved = Differences(first, later);
  ASSERT_FALSE(moved.isEmpty()) << "nothing moved";
  EXPECT_TRUE((windmill | sun).contains(moved)) << "changed outside the animations";
  EXPECT_TRUE(windmill.intersects(moved) || sun.intersects(moved));

  // The first button lights up under the pointer, then goes back when the
  // pointer goes straight on to the next one.
  const QRect discover = Spot(20, 315, 160, 365), routes = Spot(170, 315, 310, 365);
  const QImage page = BandOf("accueil", 0), hover = BandOf("accueil", 1);
  Move(discover.center());
  const QImage lit = Shot();
  lit.save("/tmp/e2e-hyperpage-start-hover.png");
  EXPECT_TRUE(SameIn(lit, hover, discover));
  EXPECT_FALSE(SameIn(lit, page, discover));
  EXPECT_EQ(Page().cursor().shape(), Qt::PointingHandCursor);
  Move(routes.center());
  const QImage next = Shot();
  EXPECT_TRUE(SameIn(next, page, discover));
  EXPECT_TRUE(SameIn(next, hover, routes));
  Move(QPoint(5, 5));
  EXPECT_TRUE(SameIn(Shot(), page, routes));
  EXPECT_EQ(Page().cursor().shape(), Qt::ArrowCursor);
}

// At start-up the start page's sound waits until the window is on screen, as
// the sound system it starts would hold the first paint back; then it plays.
TEST(StartPageSoundTest, TheBackgroundSoundStartsOnceTheWindowIsPainted) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Reader reader;
  reader.ShowStartPage();
  ASSERT_TRUE(reader.Start(QSize(900, 660)));
  ASSERT_EQ(reader.CurrentIdent(), 60019);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return reader.App().media().Control().SendMci("status MCI mode") == "playing"; }, 5000));
}

// Without a mouse: Tab into the page lights its first spot, Tab and the
// arrows go from spot to spot, Enter follows the one lit.
TEST_F(HyperPageTest, TheKeyboardGoesFromSpotToSpotAndOpensOne) {
  const QRect discover = Spot(20, 315, 160, 365), routes = Spot(170, 315, 310, 365);
  const QImage page = BandOf("accueil", 0), hover = BandOf("accueil", 1);
  Page().setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_TRUE(Page().hasFocus());
  EXPECT_TRUE(SameIn(Shot(), hover, discover));
  QTest::keyClick(&Page(), Qt::Key_Tab);
  Settle();
  EXPECT_TRUE(SameIn(Shot(), page, discover));
  EXPECT_TRUE(SameIn(Shot(), hover, routes));
  QTest::keyClick(&Page(), Qt::Key_Left);
  QTest::keyClick(&Page(), Qt::Key_Right);
  QTest::keyClick(&Page(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), 74907);
}

TEST_F(HyperPageTest, ItineraryLinksOpenTheirPages) {
  Click(Spot(170, 315, 310, 365).center());
  ASSERT_EQ(reader.CurrentIdent(), 74907);
  Click(Spot(40, 80, 570, 140).center());
  ASSERT_EQ(reader.CurrentIdent(), 74910);
  const PanePicture river = reader.Pane();
  river.Save("hyperpage-loire-1");
  EXPECT_GT(river.InkShare(0, river.Height()), 0.01) << "the inline window shows its text";
  // The second inline button puts another text in the same window.
  Click(Spot(415, 115, 595, 153).center());
  EXPECT_EQ(reader.CurrentIdent(), 74910);
  EXPECT_GT(river.DifferencesAfterMovingUp(reader.Pane(), 0), 1000);
  Click(Spot(415, 283, 595, 321).center());  // "Page suivante"
  EXPECT_EQ(reader.CurrentIdent(), 74911);
  reader.Window().grab().save("/tmp/e2e-hyperpage-loire-2.png");
  Click(Spot(415, 235, 595, 273).center());  // "Page précédente"
  EXPECT_EQ(reader.CurrentIdent(), 74910);
}

TEST_F(HyperPageTest, MemoryGamePlayedToTheEnd) {
  Click(Spot(320, 315, 460, 365).center());
  ASSERT_EQ(reader.CurrentIdent(), 75065);
  Click(Spot(30, 265, 210, 315).center());
  ASSERT_EQ(reader.CurrentIdent(), 75070);
  const auto card = [](int n) {
    const int r = (n - 1) / 4, c = (n - 1) % 4;
    return Spot(40 + c * 135, 60 + r * 92, 160 + c * 135, 140 + r * 92);
  };
  const QImage page = BandOf("memoire", 0), faceUp = BandOf("memoire", 2), solved = BandOf("memoire", 3);
  // A wrong pair: the first card shows its face, then both go down again.
  Click(card(1).center());
  Move(QPoint(5, 5));
  EXPECT_TRUE(SameIn(Shot(), faceUp, card(1))) << "a card turned up stays up";
  Click(card(2).center());
  Move(QPoint(5, 5));
  EXPECT_TRUE(SameIn(Shot(), page, card(1)));
  EXPECT_TRUE(SameIn(Shot(), page, card(2)));
  const int pairs[][2] = {{1, 9}, {12, 2}, {3, 7}, {4, 10}, {11, 5}, {6, 8}};
  for (const auto& pair : pairs) {
    Click(card(pair[0]).center());
    Click(card(pair[1]).center());
  }
  Move(QPoint(5, 5));
  const QImage end = Shot();
  end.save("/tmp/e2e-hyperpage-memory-end.png");
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(SameIn(end, solved, card(n))) << "card " << n;
  // Matched cards take no more clicks.
  Click(card(1).center());
  EXPECT_TRUE(SameIn(Shot(), solved, card(1)));
}

// A poem for someone, chosen page by page from the activities: the eyes, the
// season, the weather, the style, then the name.
TEST_F(HyperPageTest, ThePoemPagesLeadFromTheActivitiesToAPoem) {
  Click(Spot(320, 315, 460, 365).center());
  ASSERT_EQ(reader.CurrentIdent(), 75065);
  const struct {
    QRect spot;
    std::int32_t next;
  } steps[] = {
      {Spot(410, 200, 590, 250), 61129},  // "Écrire un poème"
      {Spot(220, 70, 400, 120), 61130},   // grey eyes
      {Spot(410, 70, 590, 120), 61131},   // autumn
      {Spot(410, 135, 590, 185), 61132},  // windy
  };
  for (const auto& step : steps) {
    Click(step.spot.center());
    ASSERT_EQ(reader.CurrentIdent(), step.next);
  }
  reader.Window().grab().save("/tmp/e2e-hyperpage-poem-style.png");
  testsupport::WhenModalOpens([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    input->setTextValue("Anne");
    input->accept();
  });
  Click(Spot(30, 70, 210, 120).center());  // romantic
  const store::DocumentRecord& poem = reader.CurrentDocument();
  EXPECT_EQ(poem.Title.substr(0, 8), "F\xfcr Anne");
  for (const char* word : {"Anne", "grauen", "Herbst", "windiger"})
    EXPECT_NE(poem.Body.find(word), std::string::npos) << word << "\n" << poem.Body;
  reader.Window().grab().save("/tmp/e2e-hyperpage-poem.png");
}

}  // namespace
}  // namespace e2e
