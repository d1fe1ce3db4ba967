#pragma once
// Gives every widget without a name the one a reader sees for it: icon
// buttons, pictures that act as buttons and boxes take their tool tip; the
// scroll bars of a named list or text take the name of what they scroll. A
// name set in the code is kept. Installed once on the application, it covers
// the main window and every dialog.
#include <QObject>

namespace platform::qt {

class AccessibleNames : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
