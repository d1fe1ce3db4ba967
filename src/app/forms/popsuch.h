#pragma once
#include <QPoint>

class QWidget;

namespace app {

// The popup of a list of documents: "A&fficher" (the bold default),
// "&Nouveau favori" and "&Annuler". It is "popSuch" on the keyword and the
// history lists, "popArt" on the see-also window, which sets "&Annuler" apart.
enum class PopSuchChoice { None, Show, NewFavourite };
PopSuchChoice ExecPopSuch(QWidget* parent, QPoint globalPosition, const char* name = "popSuch",
                          bool cancelApart = false);

}  // namespace app
