// The peer of the start-up benchmark: the least a Qt Widgets program does to
// put one window on the screen. Like the viewer under measurement, it reports
// its resident memory and ends at its first paint.
#include <QApplication>
#include <QWidget>

#include "platform/qt/firstpaintprobe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.setWindowTitle("Minimal");
  platform::qt::ExitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}
