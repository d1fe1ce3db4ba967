#include "platform/qt/firstpaintprobe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace platform::qt {
namespace {

long ResidentKib() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Leave once this paint is done, so that it is part of the measure. The
      // moment is on the monotonic clock every process shares, so that the
      // measure ends here and not after the program has torn itself down.
      QTimer::singleShot(0, [] {
        const auto painted = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("rss_kib %ld painted_ns %lld\n", ResidentKib(),
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaint(QWidget& widget) { widget.installEventFilter(new FirstPaintProbe(&widget)); }

}  // namespace platform::qt
