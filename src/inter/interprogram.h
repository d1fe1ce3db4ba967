#pragma once
// What the small programs of the disc share: they show their one window and
// run until it closes. With SAVORIA_DEMO_SECONDS set (walks and tests of the
// viewer), they close by themselves after that many seconds.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace inter {

inline int Run(QApplication& app, QWidget& window, bool maximized = false) {
  if (maximized) window.showMaximized();
  else window.show();
  const int seconds = qEnvironmentVariableIntValue("SAVORIA_DEMO_SECONDS");
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}

}  // namespace inter
