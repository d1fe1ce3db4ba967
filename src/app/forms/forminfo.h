#pragma once
#include <QDialog>

#include "platform/mediacontrol.h"
#include "views/mediafolders.h"

class QLabel;
class QScrollBar;
class QTimer;

namespace app {

// The about box: a framed picture whose credits rise slowly in a small window
// after a pause, to a tune; the scroll bar beside them takes over by hand.
class FormInfo : public QDialog {
  Q_OBJECT
 public:
  FormInfo(QWidget* owner, platform::MediaControl& mci, const views::MediaFolders& media);

  // Unloads the box: its tune stops with it.
  void done(int result) override;

 private:
  void Place(QWidget* owner);
  void Tick();
  void ScrollByHand(int value);

  platform::MediaControl& mci_;
  QLabel* backDrop_;
  QWidget* box_;
  QLabel* info_;
  QScrollBar* infoRoll_;
  QTimer* timer1_;
  int tag_ = 0;  // ticks of the pause before the credits move
};

}  // namespace app
