#pragma once
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <random>

#include "companion/dayinhistory.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace app {
class FormHelp;
}

namespace companion {

// What the window takes from outside: the day shown, the tab to start on, the wording (none: drawn
// at random for every change of tab), where the hand-over favourite is
// written, the program's own path for the Run value and the desktop's "open".
struct TdhOptions {
  CalendarDate today;
  std::optional<int> tab;  // instead of the stored one
  std::optional<int> k;
  QString handOverFolder;
  QString programPath;
  std::function<bool(const QUrl&)> open;
};

// The companion's one window: today's event in one of four tabs, and the
// article about it opened in the viewer through the desktop.
class FormTDH : public QDialog {
  Q_OBJECT
 public:
  FormTDH(platform::SettingsStore& settings, platform::Registry& registry, TdhOptions options,
          QWidget* parent = nullptr);
  ~FormTDH() override;

  int CurrentTab() const { return tab_; }

 protected:
  void done(int result) override;

 private:
  void BuildControls();
  void ShowEntry();
  void ChangeTab(int index);
  void OpenArticle();
  void ShowHelp();
  void StartTdhClicked(bool checked);
  int DrawK();

  platform::SettingsStore& settings_;
  platform::Registry& registry_;
  TdhOptions options_;
  DayInHistory days_;
  std::mt19937 random_;
  int tab_ = 1;
  std::int32_t document_ = 0;
  QLabel* logo_;
  QLabel* schlag_;
  QTabBar* tabPanel_;
  QPushButton* nachschlag_;
  QCheckBox* startTdh_;
  app::FormHelp* help_ = nullptr;
};

// The desktop's "open" for a file: through Qt's desktop services (xdg-open),
// or "gio open" where those find no handler.
bool DesktopOpen(const QUrl& url);

// The folder of the hand-over favourite: the user's runtime folder, or the
// cache when there is none; never the program's folder, which is not writable
// once installed.
QString DefaultHandOverFolder();

}  // namespace companion
