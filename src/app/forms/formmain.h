#pragma once
#include <QImage>
#include <QMainWindow>
#include <functional>

#include "app/mainlayout.h"

class QKeyEvent;
class QLabel;

namespace app {

// The letters that open the quick search: A..Z, a..z, ä, ö, ü, typed without
// Ctrl, Alt or Meta.
bool IsQuickSearchLetter(const QKeyEvent& key);

inline constexpr int kUiSoundClick = 101;
inline constexpr int kUiSoundSearchTool = 103;

class SidebarWidget;
class ToolKitPanel;

// The main window that every view shares: the search tool at the left edge,
// the sidebar at the right, the document between them, the status bar below.
// The background picture is drawn unscaled from the top left corner, as it was
// made for the screen's width.
class FormMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit FormMain(QWidget* parent = nullptr);
  void PlayUiSound(int sound) const;
  void SetBackground(QImage picture);
  const QImage& Background() const { return background_; }

  // Interface sounds go through this hook (101 click, 103 search tool).
  void SetUiSound(std::function<void(int)> play) { playUiSound_ = std::move(play); }
  void SetAutoExpand(bool on) { autoExpand_ = on; }

  void OpenSearchTool();
  // Slides the tool in without its sound.
  void ShowSearchTool();
  void CloseSearchTool();
  void ToggleSearchTool();
  bool IsSearchToolOpen() const;
  ToolKitPanel* ToolKit() const { return toolKit_; }
  SidebarWidget* Sidebar() const { return sidebar_; }
  // The window's own surface, behind every control.
  QWidget* Surface() const { return centralWidget(); }

  // The status bar's single-text mode, and back to its three panels.
  void ShowStatus(const QString& text);
  void ClearStatus();
  // Panel 1 names the theme, 2 the media filter, 3 the count of the list.
  void SetStatusPanel(int n, const QString& text);
  QString StatusPanel(int n) const;

  const MainLayout& Layout() const { return layout_; }
  QAction* MenuItem(const char* name) const;
  // Checks the font-size item of `size` points and unchecks the others.
  void CheckFontSize(int size);

 signals:
  // A letter typed over the window while the search tool is parked.
  void LetterTyped(const QString& letter);
  // The window is closing, by its close box or by the program.
  void Unloading();
  // The controls were placed anew; the current document must follow.
  void Relaid();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStatusBar();
  void ApplyLayout();
  void OutlineClicked(int headingTop);
  // A letter for the quick search, sent on as LetterTyped.
  bool TakesLetter(QObject* receiver, const QKeyEvent& key);
  // True when `key` over a text box of this window belongs to "&Retour".
  bool KeepsBackShortcut(QObject* receiver, const QKeyEvent& key) const;

  QImage background_;
  ToolKitPanel* toolKit_ = nullptr;
  SidebarWidget* sidebar_ = nullptr;
  QLabel* panels_[3] = {};
  MainLayout layout_;
  bool autoExpand_ = true;
  std::function<void(int)> playUiSound_;
};

}  // namespace app
