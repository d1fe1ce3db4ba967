/*
 * A frameless top-level window with a hidden cursor. Show stores the callback that only a user's
 * click or Esc runs, through Leave. Hide clears the callback first, so taking the window down from
 * code stays silent.
 */
#include "media/fullscreenwindow.h"

#include <QKeyEvent>

namespace media {

FullScreenWindow::FullScreenWindow() : VideoWindow(nullptr) {
  setObjectName("FullScreenVideo");
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFrameShape(QFrame::NoFrame);
  setCursor(Qt::BlankCursor);
}

void FullScreenWindow::Show(std::function<void()> closed) {
  closed_ = std::move(closed);
  showFullScreen();
  raise();
  activateWindow();
}

void FullScreenWindow::Hide() {
  closed_ = nullptr;
  hide();
}

void FullScreenWindow::mousePressEvent(QMouseEvent*) { Leave(); }

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) Leave();
  else VideoWindow::keyPressEvent(event);
}

void FullScreenWindow::Leave() {
  // Taken out before hiding, so a second Leave calls nothing.
  auto closed = std::exchange(closed_, nullptr);
  hide();
  if (closed) closed();
}

}  // namespace media
