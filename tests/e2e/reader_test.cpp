// A reader at the real main window: opens an article, scrolls it every way a
// reader scrolls, jumps by its outline and its links, resizes the window and
// changes the font, and after each of these looks at what the pane shows.
#include <QScrollBar>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"

namespace e2e {
namespace {

// A long article with many headings, for the scrolling: ten screens and more.
const QString kLongPrefix = "histoire de france";
constexpr std::int32_t kLong = 1010;
// A shorter one whose first screen holds one link, to "Loire".
const QString kParisPrefix = "paris";
constexpr std::int32_t kParis = 4004;
constexpr std::int32_t kLoire = 4005;

// One step of the scroll bar is 30 twips, 2 pixels at 15 twips per pixel.
constexpr int kPixelsPerStep = 2;
// Lines of text in a third of the pane leave at least this share of ink;
// a blank third has none.
constexpr double kTextInk = 0.01;
// Between two lines of running text, headings included, there is never a
// blank band of more than this many lines.
constexpr int kLinesOfGap = 3;
// Pixels that may differ between two pictures of the same text at the same
// place (none when drawn alike; a few for a stray caret).
constexpr long kSamePicture = 20;
const QSize kWindow(1000, 860);

// The pane shows text from top to bottom: ink in every third and no blank
// band taller than a few lines.
void ExpectText(const PanePicture& pane) {
  EXPECT_GT(pane.LeastInkOfThirds(), kTextInk) << "a third of the pane is blank";
  const int pitch = pane.LinePitch();
  ASSERT_GT(pitch, 0) << "no lines of text";
  EXPECT_LE(pane.LongestBlankRun(), kLinesOfGap * pitch) << "a band of the pane is blank";
}

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start(kWindow)); }
  // The pictures of a failed test are left in /tmp to be looked at.
  void TearDown() override {
    if (HasFailure())
      for (const auto& [name, picture] : seen_) picture.Save(name);
  }
  void Keep(const PanePicture& picture, const QString& name) { seen_.emplace_back(name, picture); }

  int Value() const { return reader.ScrollBar().value(); }

  // What the reader sees after `act`: text, moved by exactly as many pixels
  // as the scroll bar moved, in `direction` (+1 down the text, -1 up); when
  // `steps` is given, the scroll bar moved by that many.
  void ExpectScrolled(const std::string& name, const std::function<void()>& act, int direction, int steps = 0) {
    SCOPED_TRACE(name);
    const PanePicture before = reader.Pane();
    const int from = Value();
    act();
    const PanePicture after = reader.Pane();
    const int moved = Value() - from;
    Keep(before, QString::fromStdString(name + "-before"));
    Keep(after, QString::fromStdString(name + "-after"));
    EXPECT_EQ(moved > 0 ? 1 : moved < 0 ? -1 : 0, direction) << "scroll bar " << from << " -> " << Value();
    if (steps != 0) {
      EXPECT_EQ(moved, direction * steps);
    }
    ExpectText(after);
    // A jump of a whole pane or more shares no row with the picture before.
    if (std::abs(kPixelsPerStep * moved) < after.Height()) {
      EXPECT_LE(before.DifferencesAfterMovingUp(after, kPixelsPerStep * moved), kSamePicture)
          << "the text is not where " << moved << " steps put it";
    }
  }

  Reader reader;

 private:
  std::vector<std::pair<QString, PanePicture>> seen_;
};

// --- Opening ---------------------------------------------------------------

struct Route {
  const char* name;
  void (Reader::*open)(const QString&);
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

class OpeningTest : public ReaderTest, public ::testing::WithParamInterface<Route> {};

TEST_P(OpeningTest, TheArticleIsDrawnFromItsTop) {
  (reader.*GetParam().open)(kLongPrefix);
  EXPECT_EQ(reader.CurrentIdent(), kLong);
  EXPECT_FALSE(reader.Window().IsSearchToolOpen());
  const PanePicture pane = reader.Pane();
  Keep(pane, QString("open-") + GetParam().name);
  ExpectText(pane);
  EXPECT_GT(pane.InkShare(0, pane.LinePitch()), 0) << "the first line is not at the top";
  EXPECT_EQ(Value(), 0);
  EXPECT_TRUE(reader.ScrollBar().isEnabled()) << "the article is longer than the pane";
  EXPECT_GT(reader.ScrollBar().maximum(), reader.ScrollBar().pageStep());
}

INSTANTIATE_TEST_SUITE_P(Routes, OpeningTest,
                         ::testing::Values(Route{"TypeAhead", &Reader::OpenByTypeAhead},
                                           Route{"QuickSearch", &Reader::OpenByQuickSearch}),
                         [](const ::testing::TestParamInfo<Route>& route) { return route.param.name; });

// --- Scrolling -------------------------------------------------------------

TEST_F(ReaderTest, TheScrollBarMovesTheTextStepByStep) {
  reader.OpenByTypeAhead(kLongPrefix);
  const int line = reader.ScrollBar().singleStep();
  ASSERT_GT(line, 1);
  ExpectScrolled("bar-arrow-down", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarAddLine); }, +1, line);
  ExpectScrolled("bar-arrow-down-again", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarAddLine); }, +1, line);
  ExpectScrolled("bar-page-area", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarAddPage); }, +1);
  ExpectScrolled("bar-arrow-up", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarSubLine); }, -1, line);
  ExpectScrolled("bar-thumb-dragged-down", [&] { reader.DragThumb(30); }, +1);
  ExpectScrolled("bar-thumb-dragged-up", [&] { reader.DragThumb(-12); }, -1);
}

TEST_F(ReaderTest, TheWheelOverTheTextMovesIt) {
  reader.OpenByTypeAhead(kLongPrefix);
  ExpectScrolled("wheel-down", [&] { reader.TurnWheel(-120); }, +1);
  ExpectScrolled("wheel-down-again", [&] { reader.TurnWheel(-120); }, +1);
  ExpectScrolled("wheel-up", [&] { reader.TurnWheel(120); }, -1);
}

// A page key moves the text by a pane less a line, so that no line is
// skipped and the last one seen stays in view; an arrow moves it by a line.
TEST_F(ReaderTest, KeysMoveTheTextOnceTheReaderClickedIntoIt) {
  reader.OpenByTypeAhead(kLongPrefix);
  reader.ClickAt(QPoint(2, reader.Pane().Height() / 2));  // the left margin: no link there
  const int pane = reader.Pane().Height();
  const int line = reader.Pane().LinePitch();
  struct Key {
    const char* name;
    int key, direction, leastPixels, mostPixels;
  };
  for (const Key& k : {Key{"key-page-down", Qt::Key_PageDown, +1, pane / 2, pane - line / 2},
                       Key{"key-page-up", Qt::Key_PageUp, -1, pane / 2, pane - line / 2},
                       Key{"key-down", Qt::Key_Down, +1, line / 2, 2 * line},
                       Key{"key-down-again", Qt::Key_Down, +1, line / 2, 2 * line},
                       Key{"key-up", Qt::Key_Up, -1, line / 2, 2 * line}}) {
    const int from = Value();
    ExpectScrolled(k.name, [&] { reader.Press(k.key); }, k.direction);
    const int pixels = std::abs(Value() - from) * kPixelsPerStep;
    EXPECT_GE(pixels, k.leastPixels) << k.name;
    EXPECT_LE(pixels, k.mostPixels) << k.name;
  }
  ExpectScrolled("key-end", [&] { reader.Press(Qt::Key_End); }, +1);
  EXPECT_EQ(Value(), reader.ScrollBar().maximum());
  ExpectScrolled("key-home", [&] { reader.Press(Qt::Key_Home); }, -1);
  EXPECT_EQ(Value(), 0);
}

TEST_F(ReaderTest, TheLastScreenIsDrawnToItsLastLine) {
  reader.OpenByTypeAhead(kLongPrefix);
  reader.DragThumb(reader.ScrollBar().height());
  const PanePicture pane = reader.Pane();
  Keep(pane, "end");
  EXPECT_EQ(Value(), reader.ScrollBar().maximum());
  ExpectText(pane);
  // The text ends a bottom margin above the pane's lower edge.
  EXPECT_GT(pane.InkShare(pane.Height() - 2 * pane.LinePitch(), pane.Height()), 0) << "the last line is missing";
  ExpectScrolled("end-arrow-up", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarSubLine); }, -1,
                 reader.ScrollBar().singleStep());
}

// --- Jumping ---------------------------------------------------------------

TEST_F(ReaderTest, AnOutlineHeadingComesToTheTopOfThePane) {
  reader.OpenByTypeAhead(kLongPrefix);
  ASSERT_TRUE(reader.Outline().isVisible());
  struct Heading {
    const char* text;
    int direction;
  };
  // Far down, then to the next headings (the pictures overlap), then back up.
  for (const Heading& h : {Heading{"Le royaume des Capétiens", +1}, Heading{"Seigneurs, paysans et moines", +1},
                           Heading{"Les grands rois du Moyen Âge", +1}, Heading{"Le temps des Francs", -1}}) {
    ExpectScrolled(std::string("outline-") + h.text, [&] { reader.ClickOutline(QString::fromUtf8(h.text)); },
                   h.direction);
    const PanePicture pane = reader.Pane();
    EXPECT_GT(pane.InkShare(0, pane.LinePitch()), kTextInk) << "no heading at the top: " << h.text;
  }
}

struct BackRoute {
  const char* name;
  std::function<void(Reader&)> go;
};

void PrintTo(const BackRoute& route, std::ostream* out) { *out << route.name; }

class LinkTest : public ReaderTest, public ::testing::WithParamInterface<BackRoute> {};

TEST_P(LinkTest, ALinkLeadsToItsDocumentAndRetourBringsTheArticleBack) {
  reader.OpenByTypeAhead(kParisPrefix);
  const PanePicture paris = reader.Pane();
  const std::optional<QPoint> link = paris.LinkPixel();
  ASSERT_TRUE(link.has_value()) << "no link on the first screen";
  reader.PointAt(*link);
  reader.ClickAt(*link);
  const PanePicture other = reader.Pane();
  Keep(other, QString("link-") + GetParam().name);
  EXPECT_NE(reader.CurrentIdent(), kParis);
  EXPECT_GT(other.InkShare(0, other.Height() / 3), kTextInk) << "the linked document is not drawn";
  EXPECT_GT(paris.DifferencesAfterMovingUp(other, 0), 1000) << "still the first article's picture";

  GetParam().go(reader);
  const PanePicture again = reader.Pane();
  Keep(again, QString("back-") + GetParam().name);
  EXPECT_EQ(reader.CurrentIdent(), kParis);
  ExpectText(again);
}

INSTANTIATE_TEST_SUITE_P(
    BackRoutes, LinkTest,
    ::testing::Values(BackRoute{"CtrlZ", [](Reader& r) { r.Press(Qt::Key_Z, Qt::ControlModifier); }},
                      BackRoute{"Menu", [](Reader& r) { r.ChooseMenu("menuEditBack"); }}),
    [](const ::testing::TestParamInfo<BackRoute>& route) { return route.param.name; });

TEST_F(ReaderTest, AfterScrollingALinkLightsUpAndLeadsWhereItIsDrawn) {
  reader.OpenByTypeAhead(kParisPrefix);
  const std::optional<QPoint> atTop = reader.Pane().LinkPixel();
  ASSERT_TRUE(atTop.has_value()) << "no link on the first screen";
  ExpectScrolled("link-scrolled", [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarAddLine); }, +1);
  const PanePicture pane = reader.Pane();
  const std::optional<QPoint> link = pane.LinkPixel();
  ASSERT_TRUE(link.has_value()) << "the link scrolled out of the pane";
  EXPECT_EQ(*link, *atTop - QPoint(0, kPixelsPerStep * Value()));

  reader.PointAt(*link);
  const PanePicture lit = reader.Pane();
  Keep(lit, "link-lit");
  const QRect red = lit.HighlightBounds();
  EXPECT_TRUE(red.contains(*link)) << "the link under the pointer is not red";
  EXPECT_LE(red.height(), 2 * pane.LinePitch()) << "red drawn away from the link";
  reader.ClickAt(*link);
  EXPECT_EQ(reader.CurrentIdent(), kLoire);
}

// --- Changing the window and the font ---------------------------------------

TEST_F(ReaderTest, ResizingRewrapsAndRedrawsTheText) {
  reader.OpenByTypeAhead(kLongPrefix);
  struct Size {
    const char* name;
    QSize size;
    int longer;  // +1: the text grows longer (narrower pane), -1 shorter
  };
  for (const Size& s : {Size{"bigger", QSize(1240, 960), -1}, Size{"smaller", QSize(700, 520), +1}}) {
    SCOPED_TRACE(s.name);
    const PanePicture before = reader.Pane();
    const int range = reader.ScrollBar().maximum();
    reader.ResizeWindow(s.size);
    const PanePicture after = reader.Pane();
    Keep(after, QString("resize-") + s.name);
    EXPECT_EQ(reader.ScrollBar().maximum() > range ? 1 : -1, s.longer)
        << "scroll range " << range << " -> " << reader.ScrollBar().maximum();
    ExpectText(after);
    EXPECT_LT(after.RightmostInk(), after.Width() - 3) << "text runs past the pane instead of wrapping";
    if (after.Width() > before.Width()) {
      EXPECT_GT(after.RightmostInk(), before.Width()) << "the text does not use the wider pane";
    }
    ExpectScrolled(std::string("resize-") + s.name + "-arrow",
                   [&] { reader.ClickScrollBar(QStyle::SC_ScrollBarAddLine); }, +1, reader.ScrollBar().singleStep());
  }
}

TEST_F(ReaderTest, TheFontSizeMenuRedrawsWithBiggerOrSmallerLines) {
  reader.OpenByTypeAhead(kLongPrefix);
  const int mediumPitch = reader.Pane().LinePitch();
  const int mediumRange = reader.ScrollBar().maximum();
  struct Font {
    const char* item;
    int bigger;  // +1 larger lines than the medium size, -1 smaller
  };
  for (const Font& f : {Font{"menuFontLarge", +1}, Font{"menuFontSmall", -1}}) {
    SCOPED_TRACE(f.item);
    reader.ChooseMenu(f.item);
    const PanePicture pane = reader.Pane();
    Keep(pane, QString("font-") + f.item);
    EXPECT_TRUE(reader.Window().MenuItem(f.item)->isChecked());
    ExpectText(pane);
    EXPECT_EQ(pane.LinePitch() > mediumPitch ? 1 : -1, f.bigger) << pane.LinePitch() << " vs " << mediumPitch;
    EXPECT_EQ(reader.ScrollBar().maximum() > mediumRange ? 1 : -1, f.bigger);
  }
}

}  // namespace
}  // namespace e2e
