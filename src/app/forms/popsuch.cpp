#include "app/forms/popsuch.h"

#include <QMenu>

namespace app {

PopSuchChoice ExecPopSuch(QWidget* parent, QPoint globalPosition) {
  QMenu menu(parent);
  menu.setObjectName("popSuch");
  QAction* show = menu.addAction("A&fficher");
  menu.setDefaultAction(show);
  menu.addSeparator();
  QAction* favourite = menu.addAction("&Nouveau favori");
  menu.addAction("&Annuler");
  const QAction* chosen = menu.exec(globalPosition);
  if (chosen == show) return PopSuchChoice::Show;
  return chosen == favourite ? PopSuchChoice::NewFavourite : PopSuchChoice::None;
}

}  // namespace app
