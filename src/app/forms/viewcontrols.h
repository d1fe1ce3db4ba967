#pragma once
class QWidget;

namespace app {

// Creates the controls the document views share on the main window's surface,
// hidden: each view shows, places and fills its own when it is entered.
void CreateViewControls(QWidget& surface);

}  // namespace app
