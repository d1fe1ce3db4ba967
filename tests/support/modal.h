#pragma once
// Dialogs in tests answer themselves instead of blocking the test.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace testsupport {

// Runs `handle` on the next modal window that opens.
inline void WhenModalOpens(std::function<void(QWidget*)> handle) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, handle] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      handle(modal);
    }
  });
  timer->start(10);
}

// Runs `handle` on the next popup menu that opens.
inline void WhenPopupOpens(std::function<void(QMenu*)> handle) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, handle] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      timer->stop();
      timer->deleteLater();
      handle(menu);
    }
  });
  timer->start(10);
}

// Closes every message box that opens while it lives and keeps its text and icon.
class MessageCatcher : public QObject {
 public:
  MessageCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text());
        icons.push_back(box->icon());
        box->accept();
      }
    });
    timer_.start(10);
  }
  QStringList texts;
  std::vector<QMessageBox::Icon> icons;

 private:
  QTimer timer_;
};

}  // namespace testsupport
