#pragma once
// "Voir aussi": the documents related to the one shown and its web addresses,
// in a small window at the bottom right of the main window. It lives until it
// loses the focus, a click lands in the main window or Esc is pressed; every
// opening lists anew.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "views/seealsoitems.h"

class QListWidget;

namespace app {

class FormSiehe : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void(std::int32_t ident)> showDocument;
    std::function<void(std::int32_t ident)> proposeFavourite;
  };
  // `statusBarHeight` in pixels: the window stands above the main window's status bar.
  FormSiehe(QWidget& mainWindow, int statusBarHeight, std::vector<views::SeeAlsoItem> items, Hooks hooks);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Place(int statusBarHeight);
  const views::SeeAlsoItem* Selected() const;
  // Double click, "A&fficher", "Afficher la page &Internet".
  void OpenSelected();
  void CopySelected();
  void ProposeSelected();
  void ShowPopup(QPoint globalPosition);

  QWidget& main_;
  std::vector<views::SeeAlsoItem> items_;
  Hooks hooks_;
  QListWidget* list_;
};

}  // namespace app
