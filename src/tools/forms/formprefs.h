#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "platform/registry.h"

class QCheckBox;
class QComboBox;
class QTabBar;
class QWidget;

namespace tools {

// What the preferences change in the running viewer; each takes effect at once.
struct PrefsHooks {
  int startUpMode = 0;
  bool autoExpand = true;
  std::function<void(int mode)> setStartUpMode;
  std::function<void(bool on)> setAutoExpand;
  std::function<void()> clearHistory;
  std::function<void(int topic)> showHelp;
};

// "Personnaliser": the start page, the companion's start with the session,
// the search tool's sliding in and the clearing of the history, on three tabs.
class FormPrefs : public QDialog {
  Q_OBJECT
 public:
  // `companionPath` is what the Run value holds while the box is checked.
  FormPrefs(platform::Registry& registry, QString companionPath, PrefsHooks hooks, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void ShowTab(int index);
  void StartTdhClicked(bool checked);

  platform::Registry& registry_;
  QString companionPath_;
  PrefsHooks hooks_;
  QTabBar* tabStrip_;
  QWidget* panels_[3][2] = {};
  QComboBox* startPage_;
  QCheckBox* startTdh_;
  QCheckBox* autoOpen_;
};

}  // namespace tools
