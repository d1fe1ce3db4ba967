#include "app/forms/selectinglineedit.h"

#include <QTimer>

namespace app {

void SelectingLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // A click that brought the focus places the caret afterwards; select again
  // once it has.
  QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace app
