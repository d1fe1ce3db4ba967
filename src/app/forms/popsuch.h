#pragma once
#include <QPoint>

class QWidget;

namespace app {

// The popup "popSuch" of the keyword list and of the history list:
// "A&fficher" (the bold default), "&Nouveau favori" and "&Annuler".
enum class PopSuchChoice { None, Show, NewFavourite };
PopSuchChoice ExecPopSuch(QWidget* parent, QPoint globalPosition);

}  // namespace app
