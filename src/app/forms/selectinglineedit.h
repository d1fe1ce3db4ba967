#pragma once
#include <QLineEdit>

namespace app {

// A search box whose whole text is selected when it gets the focus: a reader
// coming back to it usually types a new word over the old one.
class SelectingLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace app
