#pragma once
// Dialogs in tests answer themselves instead of blocking the test.
#include <QApplication>
#include <QTimer>
#include <functional>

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

}  // namespace testsupport
