// The peer of the start-up benchmark: the least a Qt Widgets program does to
// put one window on the screen. With "--label" the window also shows one line
// of text, which makes the program pay for loading fonts as the viewer does.
// Like the viewer under measurement, it reports its resident memory and ends
// at its first paint.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "platform/qt/firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.setWindowTitle("Minimal");
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) (new QLabel("Savoria 1999", &window))->move(20, 20);
  platform::qt::ExitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}
