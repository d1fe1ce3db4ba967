#include "app/forms/formmain.h"

#include <QCloseEvent>
#include <QPainter>

namespace app {
namespace {

class BackgroundView : public QWidget {
 public:
  BackgroundView(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName("Background");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.drawImage(0, 0, picture_);
  }

 private:
  const QImage& picture_;
};

}  // namespace

FormMain::FormMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("FormMain");
  setMinimumSize(640, 480);
  setCentralWidget(new BackgroundView(background_, this));
}

void FormMain::SetBackground(QImage picture) {
  background_ = std::move(picture);
  centralWidget()->update();
}

void FormMain::closeEvent(QCloseEvent* event) {
  emit Unloading();
  event->accept();
}

}  // namespace app
