#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;

namespace app {

// The window shown while the program starts, with its ten-step progress bar.
class FormSplash : public QWidget {
  Q_OBJECT
 public:
  explicit FormSplash(QWidget* parent = nullptr);
  void SetProgress(int step);

 private:
  QLabel* picture_;
  QProgressBar* progress_;
};

}  // namespace app
