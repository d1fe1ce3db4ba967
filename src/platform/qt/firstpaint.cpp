#include "platform/qt/firstpaint.h"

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

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // The paint must be done first, so the work is queued behind it.
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> then) {
  widget.installEventFilter(new FirstPaintWatch(widget, std::move(then)));
}

// The moment is on the monotonic clock every process shares, so that the
// measure ends at the paint and not after the program has torn itself down.
void ExitAfterFirstPaint(QWidget& widget) {
  AfterFirstPaint(widget, [] {
    const auto painted = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("rss_kib %ld painted_ns %lld\n", ResidentKib(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(painted).count()));
    std::fflush(stdout);
    QApplication::exit(0);
  });
}

}  // namespace platform::qt
