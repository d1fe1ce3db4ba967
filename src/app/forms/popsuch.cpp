#include "app/forms/popsuch.h"

#include <QMenu>

namespace app {

bool ExecPopSuch(QWidget* parent, QPoint globalPosition) {
  QMenu menu(parent);
  menu.setObjectName("popSuch");
  QAction* show = menu.addAction("A&fficher");
  menu.setDefaultAction(show);
  menu.addSeparator();
  // Favourites are made by a dialog of their own; until it exists there is nothing to hand over.
  menu.addAction("&Nouveau favori")->setEnabled(false);
  menu.addAction("&Annuler");
  return menu.exec(globalPosition) == show;
}

}  // namespace app
