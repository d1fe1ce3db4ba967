#pragma once
#include <QPoint>

class QWidget;

namespace app {

// The popup "popSuch" of the keyword list and of the history list:
// "A&fficher" (the bold default), "&Nouveau favori" and "&Annuler". True when
// the user chose "A&fficher".
bool ExecPopSuch(QWidget* parent, QPoint globalPosition);

}  // namespace app
