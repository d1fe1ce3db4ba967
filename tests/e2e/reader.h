#pragma once
// A reader at the real main window, over the built sample encyclopedia: what
// they do goes in as key, mouse and wheel events to the widget under the point
// or with the focus; what they see comes out as the picture of the article pane.
#include <QSize>
#include <QStyle>

#include "app/application.h"
#include "e2e/panepicture.h"
#include "platform/memorysettings.h"
#include "support/listeddrives.h"

class QAbstractSlider;
class QScrollBar;
class QTreeWidget;

namespace app {
class FormMain;
}

namespace e2e {

// Where a scroll bar or slider draws one of its parts (arrow, thumb, handle).
QRect PartOf(const QAbstractSlider& control, QStyle::SubControl part);

class Reader {
 public:
  Reader();
  // False when the program did not come up.
  bool Start(QSize window);
  // The shell's Favorites folder the program will find at start-up.
  void SetFavorites(const std::string& shellFolder);
  // An installation folder of the test's own instead of the sample's.
  void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
  // The start page shown as the program starts, as without -nostart.
  void ShowStartPage() { startPage_ = true; }

  app::FormMain& Window() const;
  app::Application& App() { return application_; }
  // The reader's settings store, as the viewer reads and writes it.
  platform::MemorySettingsStore& Settings() { return settings_; }
  // An article made up by the test, shown as the dispatcher shows any document.
  void ShowArticle(const char* title, const char* body);
  std::int32_t CurrentIdent() { return application_.dispatcher().CurrentDocument.Ident; }
  store::DocumentRecord& CurrentDocument() { return application_.dispatcher().CurrentDocument; }

  // What the article pane shows, without its frame and scroll bar.
  PanePicture Pane() const;
  QScrollBar& ScrollBar() const;
  QTreeWidget& Outline() const;

  // The search tool's box: F12, the prefix, Enter.
  void OpenByTypeAhead(const QString& prefix);
  // The word typed over the window: its first letter opens the quick search,
  // the rest goes into its box, Enter looks it up.
  void OpenByQuickSearch(const QString& word);

  // Keys as the keyboard sends them: to the control with the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  // A click on one part of the article's scroll bar (arrow, page area).
  void ClickScrollBar(QStyle::SubControl part);
  // Takes the scroll bar's thumb and moves it by `pixels` (down when positive).
  void DragThumb(int pixels);
  // Turns the wheel over the middle of the pane; one notch is 120, negative
  // is towards the reader (the text moves up).
  void TurnWheel(int angle);
  // The pointer moved onto / clicked at a point of the pane.
  void PointAt(QPoint pane);
  void ClickAt(QPoint pane);
  void ClickOutline(const QString& heading);
  // Walks the menu bar to the item with this object name and clicks it.
  void ChooseMenu(const char* item);
  void ResizeWindow(QSize size);

 private:
  QWidget& Container() const;
  QRect PaneRect() const;
  // The widget under a point of the pane, and the point in its coordinates.
  std::pair<QWidget*, QPoint> Under(QPoint pane) const;

  std::string dataFolder_ = std::string(SAMPLE_OUT) + "/data";
  bool startPage_ = false;
  platform::MemorySettingsStore settings_;
  platform::MemoryRegistry registry_;
  testsupport::ListedDrives drives_;
  app::Application application_;
};

// Lets posted events, repaints and zero timers run.
void Settle();

}  // namespace e2e
