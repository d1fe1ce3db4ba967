#pragma once
#include <QKeySequence>

class QAction;
class QMenuBar;

namespace app {

// Fills the main window's menu bar. Every item is a QAction named after its
// role (menuDateiSuch, menuEditBack, ...); items whose feature is not part of
// the program yet stay disabled.
void BuildMainMenu(QMenuBar& bar);

}  // namespace app
