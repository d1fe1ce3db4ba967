/*
 * Builds the shared document popup, runs it modally at the given point and maps the action chosen
 * to PopSuchChoice; "&Annuler" or a dismissed menu gives None.
 */
#include "app/forms/popsuch.h"

#include <QMenu>

namespace app {

PopSuchChoice ExecPopSuch(QWidget* parent, QPoint globalPosition, const char* name, bool cancelApart) {
  QMenu menu(parent);
  menu.setObjectName(name);
  QAction* show = menu.addAction("A&fficher");
  menu.setDefaultAction(show);
  menu.addSeparator();
  QAction* favourite = menu.addAction("&Nouveau favori");
  // Only "popArt" sets "&Annuler" off with its own separator.
  if (cancelApart) menu.addSeparator();
  menu.addAction("&Annuler");
  const QAction* chosen = menu.exec(globalPosition);
  if (chosen == show) return PopSuchChoice::Show;
  return chosen == favourite ? PopSuchChoice::NewFavourite : PopSuchChoice::None;
}

}  // namespace app
