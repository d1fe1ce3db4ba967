#pragma once
// Dialogs in tests answer themselves instead of blocking the test.
#include <QApplication>
#include <QMenu>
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

}  // namespace testsupport
