#pragma once
// Gives every widget without a caption its tool tip as the name a screen
// reader speaks: icon buttons, pictures that act as buttons, boxes. A name
// set in the code is kept. Installed once on the application, it covers the
// main window and every dialog.
#include <QObject>

namespace platform::qt {

class ToolTipNames : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
