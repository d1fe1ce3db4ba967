#pragma once
#include <QDialog>

#include "favourites/exposeoutline.h"

class QCheckBox;

namespace app {

// "Assistant Exposé": chooses what the outline of the favourites shows.
class FormRef : public QDialog {
  Q_OBJECT
 public:
  FormRef(const favourites::ExposeOptions& options, QWidget* parent);
  // What the check boxes say.
  favourites::ExposeOptions Options() const;

 signals:
  void HelpRequested();

 protected:
  // Escape presses "A&ide", the dialog's cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QCheckBox* names_;
  QCheckBox* notes_;
};

}  // namespace app
