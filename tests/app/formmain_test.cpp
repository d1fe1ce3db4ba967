/*
 * Checks the main window: that its controls exist by name, how the search tool is opened and
 * closed by F12 and by the left edge when auto-expand is on, the minimum size and list layout on
 * resizing, which controls each tool tab shows, the status bar, and how outline clicks scroll the
 * text. The fixture records every interface sound number through SetUiSound instead of playing it.
 * It shows the window at 800 × 600 and lets pending events run, so every test starts with the
 * layout done.
 */
#include "app/forms/formmain.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include "app/forms/tabstrip.h"
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/forms/toolkitpanel.h"

namespace app {
namespace {

class FormMainTest : public ::testing::Test {
 protected:
  FormMainTest() {
    form.SetUiSound([this](int sound) { sounds.push_back(sound); });
    form.resize(800, 600);
    form.show();
    // Pending show and layout events run here, so the geometry is final before any test reads it.
    QApplication::processEvents();
  }
  QWidget* Child(const char* name) const { return form.findChild<QWidget*>(name); }
  void MoveMouse(int x, int y) {
    // The move goes to Surface, the widget that watches the mouse, with its global position worked
    // out from that widget.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), form.Surface()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.Surface(), &move);
  }

  FormMain form;
  std::vector<int> sounds;
};

TEST_F(FormMainTest, EveryControlIsThereByItsName) {
  for (const char* name : {"ToolKit", "Shape1", "Label1", "CloseMe", "TabPanel", "Tree", "mediaTree",
                           "FtrPanel", "HistList", "favPanel", "favList", "ChannelPanel", "SuchMich",
                           "StartAssi", "Liste", "ListScroll", "BackHead", "Headline", "Container", "Out",
                           "Scroll", "Outline", "HyperOut", "QuickTip", "SpielerName1", "SpielerName4",
                           "PicContainer", "Pic", "HScrollBar", "wScrollBar", "AviContainer", "MediaPanel",
                           "Panel3D", "MapPanel", "ContainerArt", "Timelineout", "TimeSlide", "TimeLeft",
                           "TimeRight", "SlidePic", "SlideCap", "StatusBar"})
    EXPECT_NE(Child(name), nullptr) << name;
  const auto* tabs = form.findChild<TabStrip*>("TabPanel");
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->tabText(3), "Historique");
  EXPECT_EQ(tabs->tabToolTip(2), "Recherche en texte intégral");
  EXPECT_EQ(form.MenuItem("menuDateiSuch")->shortcut(), QKeySequence(Qt::Key_F12));
  EXPECT_EQ(form.MenuItem("menuEditBack")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Back starts disabled, with nothing yet to go back to.
  EXPECT_FALSE(form.MenuItem("menuEditBack")->isEnabled());
  EXPECT_EQ(form.MenuItem("menuViewHome")->text(), "&Page d'accueil");
}

TEST_F(FormMainTest, F12OpensWithASoundAndClosesSilently) {
  EXPECT_FALSE(form.IsSearchToolOpen());
  // The closed tool sits at minus its own width, fully left of the surface.
  EXPECT_EQ(Child("ToolKit")->x(), -Child("ToolKit")->width());
  form.MenuItem("menuDateiSuch")->trigger();
  EXPECT_TRUE(form.IsSearchToolOpen());
  // Opening by F12 records sound 103 once; closing the same way records nothing.
  EXPECT_EQ(sounds, std::vector<int>{103});
  form.MenuItem("menuDateiSuch")->trigger();
  EXPECT_FALSE(form.IsSearchToolOpen());
  EXPECT_EQ(sounds, std::vector<int>{103});
}

TEST_F(FormMainTest, TheLeftEdgeOpensTheToolOnlyWithAutoExpand) {
  form.SetAutoExpand(false);
  // With auto-expand off even x = 2 does nothing. With it on, x = 300 is too far in and x = 6
  // opens the tool.
  MoveMouse(2, 200);
  EXPECT_FALSE(form.IsSearchToolOpen());
  form.SetAutoExpand(true);
  MoveMouse(300, 200);
  EXPECT_FALSE(form.IsSearchToolOpen());
  MoveMouse(6, 200);  // 90 twips
  EXPECT_TRUE(form.IsSearchToolOpen());
  static_cast<QAbstractButton*>(Child("CloseMe"))->click();
  EXPECT_FALSE(form.IsSearchToolOpen());
  // The edge opening and the CloseMe button leave two 103 sounds, whereas in the F12 test closing
  // from the menu added none.
  EXPECT_EQ(sounds, (std::vector<int>{103, 103}));
}

TEST_F(FormMainTest, ResizingKeepsTheMinimumAndPlacesWholeListRows) {
  // A size under 640 × 480 is raised to that minimum.
  form.resize(500, 300);
  QApplication::processEvents();
  EXPECT_EQ(form.width(), 640);
  EXPECT_EQ(form.height(), 480);
  for (const QSize size : {QSize(700, 500), QSize(1000, 777), QSize(640, 480)}) {
    form.resize(size);
    QApplication::processEvents();
    const MainLayout& l = form.Layout();
    // The list's inner height is a whole number of rows, so no row is cut off. ListScroll is that
    // height divided by 15 pixels tall, the same factor that makes 6 pixels the 90 twips of the
    // edge test.
    EXPECT_EQ(l.listeInnerHeight % l.listRowHeight, 0);
    EXPECT_EQ(Child("ToolKit")->height(), form.Surface()->height());
    EXPECT_EQ(Child("ListScroll")->height(), l.listeInnerHeight / 15);
  }
}

TEST_F(FormMainTest, TabsShowTheirOwnControls) {
  ToolKitPanel* tool = form.ToolKit();
  // The tool is opened first so that its tab controls can be visible at all.
  form.OpenSearchTool();
  tool->ShowTab(2);
  EXPECT_TRUE(Child("mediaTree")->isVisible());
  EXPECT_FALSE(Child("Tree")->isVisible());
  EXPECT_TRUE(Child("SuchMich")->isVisible());
  // Tab 4 shows the history list and hides the controls of the other tabs.
  tool->ShowTab(4);
  EXPECT_TRUE(Child("HistList")->isVisible());
  for (const char* hidden : {"Liste", "StartAssi", "SuchMich", "mediaTree"}) EXPECT_FALSE(Child(hidden)->isVisible()) << hidden;
  EXPECT_EQ(tool->CurrentTab(), 4);
}

TEST_F(FormMainTest, StatusBarSwitchesToOneTextAndBack) {
  form.SetStatusPanel(1, "Histoire");
  // One status text hides the panels; ClearStatus brings them back with the texts they held
  // before.
  form.ShowStatus("Impression en cours...");
  EXPECT_FALSE(Child("Panel1")->isVisible());
  form.ClearStatus();
  EXPECT_TRUE(Child("Panel1")->isVisible());
  EXPECT_EQ(form.StatusPanel(1), "Histoire");
}

TEST_F(FormMainTest, OutlineClickScrollsToTheHeadingWithinRange) {
  auto* scroll = form.findChild<QScrollBar*>("Scroll");
  scroll->setRange(0, 500);
  auto* outline = form.findChild<QTreeWidget*>("Outline");
  auto* near = new QTreeWidgetItem(outline, {"Origines"});
  near->setData(0, Qt::UserRole, 3015);  // 100.5 scroll steps, rounded up
  auto* far = new QTreeWidgetItem(outline, {"Annexes"});
  far->setData(0, Qt::UserRole, 90000);
  emit outline->itemClicked(near, 0);
  EXPECT_EQ(scroll->value(), 101);
  // The far heading would need 3000 steps at the same 30 per step, so the scroll bar stops at its
  // maximum of 500. Each click records sound 101.
  emit outline->itemClicked(far, 0);
  EXPECT_EQ(scroll->value(), 500);
  EXPECT_EQ(sounds, (std::vector<int>{101, 101}));
}

}  // namespace
}  // namespace app
