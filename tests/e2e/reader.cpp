/*
 * Drives the real main window for end-to-end tests. Reader owns an in-memory settings store,
 * registry and drive list and builds the application over them. Start writes the install path and
 * launches the program. After that, each action becomes a Qt test key, mouse or wheel event, sent
 * to the focused widget or to the widget under a pane point. Settle then drains posted events so
 * the next grab shows the result. SetDataFolder and ShowStartPage only take effect if they are
 * called before Start, which reads dataFolder_ and startPage_.
 */
#include "e2e/reader.h"

#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "common/registry.h"
#include "common/settings.h"
#include "store/documentrecord.h"
#include "support/modal.h"

namespace e2e {
namespace {

// How long a popup or a window change may take to show.
constexpr int kWaitMs = 2000;

// Where the keyboard's keys go: the control with the focus, else the
// dialog or window in front.
QWidget* KeyTarget(QWidget& window) {
  // A focused control inside a modal dialog is returned before the dialog itself, so typed letters
  // reach its edit box; the main window is the fallback when nothing has focus and no modal is up.
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return &window;
}


// Appends the menus from `menu` down to the one that holds `item`; false,
// and `path` as it was, when `item` is not below `menu`.
bool PathTo(QMenu* menu, const QAction* item, std::vector<QMenu*>& path) {
  // Depth-first search: the menu is pushed before its actions are searched and popped when none
  // leads to item. On success, path runs from the top menu down, e.g. [top, sub] when item sits in
  // a submenu of top.
  path.push_back(menu);
  for (QAction* action : menu->actions())
    if (action == item || (action->menu() && PathTo(action->menu(), item, path))) return true;
  path.pop_back();
  return false;
}

}  // namespace

// The style computes part rectangles from the option, not from the widget, so the option is
// refilled from the control's current range, position and steps. A scroll bar is asked as
// CC_ScrollBar, anything else as CC_Slider. The rectangle is in the control's own coordinates.
QRect PartOf(const QAbstractSlider& control, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&control);
  option.orientation = control.orientation();
  option.minimum = control.minimum();
  option.maximum = control.maximum();
  option.sliderPosition = control.sliderPosition();
  option.sliderValue = control.value();
  option.singleStep = control.singleStep();
  option.pageStep = control.pageStep();
  option.upsideDown = control.invertedAppearance();
  const auto complex = qobject_cast<const QScrollBar*>(&control) ? QStyle::CC_ScrollBar : QStyle::CC_Slider;
  return control.style()->subControlRect(complex, &option, part, &control);
}

void Settle() {
  // Handling one round of events can post further ones, so several rounds run before the next
  // action or grab.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

// Members are built in declaration order, so settings_, registry_ and drives_ exist before
// application_ is given references to them.
Reader::Reader()
    : drives_({std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}),
      application_(settings_, registry_, drives_) {}

bool Reader::Start(QSize window) {
  // Written before Main so the application finds it at start-up; dataFolder_ is SAMPLE_OUT/data
  // unless SetDataFolder replaced it.
  common::SaveSetting(settings_, "InstallPath", dataFolder_);
  // -nostart is added unless ShowStartPage ran; if Main fails, Start returns before touching a
  // window.
  if (!application_.Main(startPage_ ? QStringList{"varelo99"} : QStringList{"varelo99", "-nostart"})) return false;
  Window().showNormal();
  Window().resize(window);
  Window().activateWindow();
  // The window must be active for key clicks to land in it; the result is returned after settling
  // so the fixture can assert on it.
  const bool active = QTest::qWaitForWindowActive(&Window());
  Settle();
  return active;
}

void Reader::SetFavorites(const std::string& shellFolder) {
  // The key is created first so the Favorites string value has a parent to go under.
  registry_.AddKey(std::string(common::kShellFoldersKey));
  common::RegWriteValue(registry_, common::kShellFoldersKey, "Favorites", shellFolder, platform::RegType::String);
}

app::FormMain& Reader::Window() const { return *application_.MainWindow(); }

QWidget& Reader::Container() const { return *Window().Surface()->findChild<QWidget*>("Container"); }

QScrollBar& Reader::ScrollBar() const { return *Container().findChild<QScrollBar*>("Scroll"); }

QTreeWidget& Reader::Outline() const { return *Window().Surface()->findChild<QTreeWidget*>("Outline"); }

QRect Reader::PaneRect() const {
  auto& frame = static_cast<QFrame&>(Container());
  QRect pane = frame.contentsRect();
  const QScrollBar& bar = ScrollBar();
  // The bar lies inside the frame's contents, so when it is shown the pane ends one pixel before
  // it. E.g. contents 2..981 with the bar at x=965 gives a right edge of 964.
  if (bar.isVisible() && bar.x() > pane.left()) pane.setRight(std::min(pane.right(), bar.x() - 1));
  return pane;
}

PanePicture Reader::Pane() const {
  Settle();
  // Settling first puts pending repaints into the grab.
  return PanePicture(Container().grab(PaneRect()).toImage());
}

std::pair<QWidget*, QPoint> Reader::Under(QPoint pane) const {
  // Pane points count from PaneRect's top-left. The deepest child at that point gets the event, or
  // the container itself when no child covers it.
  const QPoint point = PaneRect().topLeft() + pane;
  QWidget* widget = Container().childAt(point);
  if (!widget) widget = &Container();
  return {widget, widget->mapFrom(&Container(), point)};
}

void Reader::Press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(Window()), static_cast<Qt::Key>(key), modifiers);
  Settle();
}

void Reader::Type(const QString& text) {
  for (const QChar c : text) {
    // Letters outside ASCII come as the keyboard sends them: a key without a
    // code of its own, carrying its text.
    if (c.unicode() < 0x80) QTest::keyClicks(KeyTarget(Window()), QString(c));
    else QTest::sendKeyEvent(QTest::Click, KeyTarget(Window()), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  Settle();
}

void Reader::ShowArticle(const char* title, const char* body) {
  store::DocumentRecord& document = CurrentDocument();
  // Clearing every field first keeps nothing of the previous document in the made-up one.
  document = {};
  document.DocType = store::kArticle;
  document.Title = store::FixedWidth(title, store::kTitleWidth);
  document.Body = body;
  application_.dispatcher().ShowDocument();
  Settle();
}

void Reader::OpenByTypeAhead(const QString& prefix) {
  Press(Qt::Key_F12);
  Type(prefix);
  Press(Qt::Key_Return);
}

void Reader::OpenByQuickSearch(const QString& word) {
  // The handler is set before the first letter is typed, because that letter opens the modal. E.g.
  // "paris" types "p" now, then "aris" and Enter into the dialog.
  testsupport::WhenModalOpens([this, rest = word.mid(1)](QWidget*) {
    Type(rest);
    Press(Qt::Key_Return);
  });
  Type(word.left(1));
}

void Reader::ClickScrollBar(QStyle::SubControl part) {
  QScrollBar& bar = ScrollBar();
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, PartOf(bar, part).center());
  Settle();
}

void Reader::DragThumb(int pixels) {
  QScrollBar& bar = ScrollBar();
  // The press starts at the thumb's centre so it grabs the thumb instead of paging; only the y
  // coordinate changes.
  const QPoint from = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
  const QPoint to = from + QPoint(0, pixels);
  QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, from);
  // Through the middle, as a hand moves: the text follows the thumb.
  QTest::mouseMove(&bar, (from + to) / 2);
  QTest::mouseMove(&bar, to);
  QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, to);
  Settle();
}

void Reader::TurnWheel(int angle) {
  const QRect pane = PaneRect();
  const auto [widget, local] = Under(QPoint(pane.width() / 2, pane.height() / 2));
  // The angle goes in as the vertical angle delta with no pixel delta. sendEvent delivers it
  // straight to the widget under the pane's middle, whatever the cursor position.
  QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  Settle();
}

void Reader::PointAt(QPoint pane) {
  const auto [widget, local] = Under(pane);
  // The pointer comes from beside the point: a move to where it already is
  // is no move at all.
  QTest::mouseMove(widget, local + QPoint(local.x() > 0 ? -1 : 1, 0));
  QTest::mouseMove(widget, local);
  Settle();
}

void Reader::ClickAt(QPoint pane) {
  const auto [widget, local] = Under(pane);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, local);
  Settle();
}

void Reader::ClickOutline(const QString& heading) {
  QTreeWidget& tree = Outline();
  // The recursive exact match also finds nested headings; the first match is used.
  const QList<QTreeWidgetItem*> found = tree.findItems(heading, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty()) {
    ADD_FAILURE() << "the outline has no heading " << heading.toStdString();
    return;
  }
  // Scrolled into view first, because the rectangle of an item out of view lies outside the
  // viewport and the click would miss.
  tree.scrollToItem(found.front());
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(found.front()).center());
  Settle();
}

void Reader::ChooseMenu(const char* item) {
  QAction* action = Window().MenuItem(item);
  QMenuBar& bar = *Window().menuBar();
  std::vector<QMenu*> menus;
  for (QAction* top : bar.actions())
    if (top->menu() && PathTo(top->menu(), action, menus)) break;
  if (menus.empty()) {
    ADD_FAILURE() << "no menu holds " << item;
    return;
  }
  // Clicking the top menu's title on the bar opens it.
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.actionGeometry(menus.front()->menuAction()).center());
  for (std::size_t i = 0; i < menus.size(); ++i) {
    QMenu* menu = menus[i];
    // Each menu must be visible within kWaitMs before its entry is clicked.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs)) {
      ADD_FAILURE() << "the menu " << menu->objectName().toStdString() << " did not open";
      return;
    }
    // The last menu in the path gets the item itself; every earlier menu gets the entry that opens
    // the next submenu.
    QAction* next = i + 1 < menus.size() ? menus[i + 1]->menuAction() : action;
    // A press opens a submenu; a click chooses an item.
    if (next->menu()) QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(next).center());
    else QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(next).center());
  }
  Settle();
  // The closed menu stays the active window on the test platform; a desktop
  // gives the keyboard back to the window the menu belongs to. A window the
  // item opened keeps it.
  const QWidget* active = QApplication::activeWindow();
  // No active window, or a hidden one, means focus stayed with the closed menu.
  if (!active || !active->isVisible()) {
    Window().activateWindow();
    if (!QTest::qWaitForWindowActive(&Window())) ADD_FAILURE() << "the window did not get the keyboard back";
    Settle();
  }
}

void Reader::ResizeWindow(QSize size) {
  Window().resize(size);
  Settle();
}

}  // namespace e2e
