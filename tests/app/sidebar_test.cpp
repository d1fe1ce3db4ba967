/*
 * Tests the sidebar model SidebarClass against a fake surface that logs each drawing call as a
 * string, then the Qt SidebarWidget against real pixels. BuildSidebar fills the lines from a
 * document's domain and subdomain, Render paints them, MouseMove lights a command and returns the
 * pointer to show, Click answers the lit line's action and HideHighlight unlights it. Each fixture
 * test builds the sidebar first and clears surface.calls just before the step whose drawing it
 * checks.
 */
#include "app/sidebar.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "app/forms/sidebarwidget.h"
#include "support/fakesurface.h"
#include "support/pixels.h"
#include "support/tempfolder.h"

namespace app {
namespace {

using testsupport::FindPixel;

using testsupport::FakeSurface;

// On the fake surface the first line starts at 90 px = 1350 twips and every
// line is 240 high; command captions start at 100 + 14 px = 310.
constexpr int kWidth = 2400;
int Top(int line) { return 1350 + 240 * (line - 1); }
// Halfway down a line, e.g. Mid(7) = 2790 + 120 = 2910, so a test point sits well inside it.
int Mid(int line) { return Top(line) + 120; }

// Only the two fields these tests vary are set; the rest keep their defaults.
store::DocumentRecord Document(std::uint8_t domain, std::uint8_t subDomain) {
  store::DocumentRecord d;
  d.Domain = domain;
  d.SubDomain = subDomain;
  return d;
}

class SidebarTest : public ::testing::Test {
 protected:
  // Filled per test so BuildSidebar can look up names: domain 3 and subdomain 3 give "Sciences"
  // and "Zoologie", and 0 gives "aucun".
  SidebarTest() { store::FillCategoryTables(tables); }
  // True if this exact call string was logged at any point since surface.calls was last cleared.
  bool Drew(const std::string& call) const {
    return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
  }

  store::CategoryTables tables;
  FakeSurface surface{kWidth, 6000};
  // Declared after surface, so the surface is constructed first and can be handed to the sidebar.
  SidebarClass sidebar{surface};
};

struct Expected {
  std::string caption;
  int style, icon, action;
};

// The count is asserted first so the loop never reads past the expected list; lines are numbered
// from 1.
void ExpectLines(const SidebarClass& sidebar, const std::vector<Expected>& lines) {
  ASSERT_EQ(sidebar.Count(), static_cast<int>(lines.size()));
  for (int n = 1; n <= sidebar.Count(); ++n) {
    const Expected& e = lines[n - 1];
    const SidebarButton& line = sidebar.Line(n);
    EXPECT_EQ(line.Caption, e.caption) << "line " << n;
    EXPECT_EQ(std::tie(line.Style, line.Icon, line.Action), std::tie(e.style, e.icon, e.action)) << "line " << n;
  }
}

// The 18 lines of a built sidebar: headings in style 2, names padded to 30 characters in style 1,
// commands in style 3 with icon equal to action, and blank separators in style 0.
std::vector<Expected> BuiltLines(const std::string& domain, const std::string& subDomain) {
  return {{"Domaine", 2, 0, 0},
          {store::FixedWidth(domain, 30), 1, 0, 0},
          {"", 0, 0, 0},
          {"Sous-domaine", 2, 0, 0},
          {store::FixedWidth(subDomain, 30), 1, 0, 0},
          {"", 0, 0, 0},
          {"Article pr\xe9" "c\xe9" "dent", 3, 1, 1},
          {"Article suivant", 3, 2, 2},
          {"Retour", 3, 3, 3},
          {"Page d'accueil", 3, 6, 6},
          {"", 0, 0, 0},
          {"Voir aussi/Web", 3, 4, 4},
          {"Outil de recherche", 3, 5, 5},
          {"", 0, 0, 0},
          {"Nouveau favori", 3, 8, 8},
          {"", 0, 0, 0},
          {"Aide", 3, 10, 10},
          {"", 0, 0, 0}};
}

TEST_F(SidebarTest, BuildSidebarNamesTheDomainAndSubDomainAboveTheCommands) {
  BuildSidebar(sidebar, Document(3, 3), tables);
  ExpectLines(sidebar, BuiltLines("Sciences", "Zoologie"));
  EXPECT_TRUE(Drew("text 100,1350 b #000000 Domaine"));

  BuildSidebar(sidebar, Document(0, 0), tables);
  ExpectLines(sidebar, BuiltLines("aucun", "aucun"));
}

TEST_F(SidebarTest, RenderStartsWhiteThenDrawsPicturesAndEveryLineWithUnusedOnesAsWhiteSpace) {
  // Gives the logo a known size so the spot where Render places it can be checked.
  surface.SetImageSize(kSidebarLogoImage, {960, 720});
  BuildSidebar(sidebar, Document(3, 3), tables);
  // A shorter sidebar must erase what the longer one left below it.
  sidebar.Clear();
  sidebar.addButton("Domaine", kSidebarHeading, 0, 0);
  sidebar.addButton("Retour", kSidebarCommand, 3, 3);
  sidebar.addButton("?", 7, 0, 0);  // an unknown style draws nothing
  // Drops the drawing done while building, so only Render's calls are compared.
  surface.calls.clear();
  sidebar.Render();

  std::vector<std::string> expected = {
      "fill 0,0 2400," + std::to_string(surface.ScaleHeight()) + " #ffffff",
      "image 0,0 theme",
      "image 1440,5280 logo",
      "text 100,1350 b #000000 Domaine",
      "fill 800,1350 2400,1590 #ffffff",
      "image 100,1620 SidebarPics3",
      "text 310,1590 u #0000ff Retour",
      "fill 910,1590 2400,1830 #ffffff"};
  for (int line = 4; line <= kSidebarLineCount; ++line)
    expected.push_back("fill 0," + std::to_string(Top(line)) + " 2400," + std::to_string(Top(line + 1)) + " #ffffff");
  EXPECT_EQ(surface.calls, expected);
}

TEST_F(SidebarTest, LinesBeyondTheTwentiethAreDropped) {
  // Adds 21 lines; the 21st is ignored, leaving 20 with "20" last.
  for (int n = 1; n <= kSidebarLineCount + 1; ++n) sidebar.addButton(std::to_string(n), kSidebarText, 0, 0);
  EXPECT_EQ(sidebar.Count(), kSidebarLineCount);
  EXPECT_EQ(sidebar.Line(kSidebarLineCount).Caption, "20");
}

// One pointer move in twips, the pointer it must return and the line left lit, where -1 means
// none.
struct MoveCase {
  const char* what;
  int x, y;
  SidebarPointer pointer;
  int highlight;
};

// Every move starts with line 8 ("Article suivant", 15 characters) lit;
// line 7 ("Article précédent") is 17 characters wide, so its caption spans
// 310 < x < 2010.
const MoveCase kMoves[] = {
    {"onto another caption", 400, Mid(7), SidebarPointer::Custom, 7},
    {"last twip of a caption", 2009, Mid(7), SidebarPointer::Custom, 7},
    {"same line again", 1000, Mid(8), SidebarPointer::Unchanged, 8},
    {"blank part after a caption", 2010, Mid(7), SidebarPointer::Default, -1},
    {"left edge of a caption", 310, Mid(7), SidebarPointer::Default, -1},
    {"over an icon", 200, Mid(7), SidebarPointer::Default, -1},
    {"over a heading", 400, Mid(1), SidebarPointer::Default, -1},
    {"over an empty line", 400, Mid(3), SidebarPointer::Default, -1},
    {"last twip of line 7", 1900, Top(8) - 1, SidebarPointer::Custom, 7},
    {"first twip of line 8, past its caption", 1900, Top(8), SidebarPointer::Default, -1},
    {"exactly 90 px down", 400, Top(1), SidebarPointer::Default, -1},
    // (y - 90 px) \ a truncates toward zero: less than a line above still counts as line 1.
    {"just above 90 px", 400, Top(1) - 1, SidebarPointer::Default, -1},
    {"a whole line above 90 px", 400, Top(0), SidebarPointer::Unchanged, -1},
    {"last twip of the last line", 400, Top(19) - 1, SidebarPointer::Default, -1},
    {"below the last line", 400, Top(19), SidebarPointer::Unchanged, -1},
};

// Above the 18 built lines and below them MouseMove answers Unchanged; over a built line that is
// not a command caption it answers Default and unlights.
TEST_F(SidebarTest, MouseMoveLightsOnlyTheCaptionOfACommand) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    BuildSidebar(sidebar, Document(3, 3), tables);
    ASSERT_EQ(sidebar.MouseMove(400, Mid(8)), SidebarPointer::Custom);
    ASSERT_TRUE(Drew("text 310," + std::to_string(Top(8)) + " u #ff0000 Article suivant"));
    surface.calls.clear();

    EXPECT_EQ(sidebar.MouseMove(c.x, c.y), c.pointer);
    EXPECT_EQ(sidebar.Highlight(), c.highlight);
    // Staying on the lit line must draw nothing.
    if (c.highlight == 8) {
      EXPECT_TRUE(surface.calls.empty()) << "redrawn needlessly";
    } else {
      EXPECT_TRUE(Drew("text 310," + std::to_string(Top(8)) + " u #0000ff Article suivant"));
    }
    if (c.highlight == 7) {
      EXPECT_TRUE(Drew("text 310," + std::to_string(Top(7)) + " u #ff0000 Article pr\xe9" "c\xe9" "dent"));
    }
  }
}

TEST_F(SidebarTest, ClickAnswersTheLitCommandOnly) {
  BuildSidebar(sidebar, Document(3, 3), tables);
  EXPECT_EQ(sidebar.Click(), kSidebarNone);
  sidebar.MouseMove(400, Mid(17));
  EXPECT_EQ(sidebar.Click(), kSidebarHelp);
  sidebar.MouseMove(400, Mid(4));
  EXPECT_EQ(sidebar.Click(), kSidebarNone);
}

TEST_F(SidebarTest, HideHighlightRedrawsTheLitLineOnce) {
  BuildSidebar(sidebar, Document(3, 3), tables);
  sidebar.MouseMove(400, Mid(9));
  surface.calls.clear();
  sidebar.HideHighlight();
  EXPECT_TRUE(Drew("text 310," + std::to_string(Top(9)) + " u #0000ff Retour"));
  EXPECT_EQ(sidebar.Highlight(), -1);
  surface.calls.clear();
  // With nothing lit, a second call draws nothing.
  sidebar.HideHighlight();
  EXPECT_TRUE(surface.calls.empty());
}

// A move carries no pressed buttons, while a press or release carries the button itself.
void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(SidebarWidget, ShowsTheDomainPictureAndLightsACommandInRed) {
  store::CategoryTables tables;
  store::FillCategoryTables(tables);
  SidebarWidget widget;
  widget.resize(160, 420);
  // The widget is built from the sample data folder, so the domain picture covers its top-left
  // pixel.
  widget.Build(std::string(SAMPLE_OUT) + "/data/", Document(3, 3), tables);
  EXPECT_NE(widget.Image().pixel(0, 0), qRgb(255, 255, 255)) << "no domain picture";

  // The first blue pixel belongs to the caption of the first command.
  const auto caption = FindPixel(widget.Image(), qRgb(0, 0, 255));
  ASSERT_TRUE(caption);
  std::vector<int> clicked;
  QObject::connect(&widget, &SidebarWidget::ActionClicked, [&clicked](int action) { clicked.push_back(action); });
  // Hovering turns the caption red and shows the pointing hand; press then release emits the first
  // command's action.
  Send(widget, QEvent::MouseMove, *caption, Qt::NoButton);
  EXPECT_EQ(widget.Image().pixel(*caption), qRgb(255, 0, 0));
  EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
  Send(widget, QEvent::MouseButtonPress, *caption, Qt::LeftButton);
  Send(widget, QEvent::MouseButtonRelease, *caption, Qt::LeftButton);
  EXPECT_EQ(clicked, std::vector<int>{kSidebarPrevious});
}

TEST(SidebarWidget, AMissingPictureLeavesTheSidebarWhite) {
  testsupport::TempFolder empty("data");
  store::CategoryTables tables;
  store::FillCategoryTables(tables);
  SidebarWidget widget;
  widget.resize(160, 420);
  widget.LoadLogo(empty.slash());
  // With no pictures in the folder, neither the logo nor the domain picture is drawn, so opposite
  // corners stay white.
  widget.Build(empty.slash(), Document(3, 3), tables);
  EXPECT_EQ(widget.Image().pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(widget.Image().pixel(159, 419), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace app
