/*
 * Keeps its own copy of the latest frame and repaints it letterboxed on black, choosing sharp or
 * smoothed scaling from the scale factor.
 */
#include "media/videowindow.h"

#include <QPainter>

namespace media {

VideoWindow::VideoWindow(QWidget* parent) : QFrame(parent) {
  // The paint event covers every pixel of the inside, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void VideoWindow::ShowFrame(const platform::VideoFrame& frame) {
  // A frame with fewer pixels than width × height is dropped, and the previous picture stays.
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels.size() < static_cast<std::size_t>(frame.width) * frame.height)
    return;
  // The QImage only wraps the frame's buffer; copy() detaches it, so the picture outlives the
  // frame.
  picture_ = QImage(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                    frame.width * 4, QImage::Format_RGB32)
                 .copy();
  update();
}

void VideoWindow::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.fillRect(inside, Qt::black);
  if (picture_.isNull()) return;
  // Example: 320 × 240 in a 640 × 500 inside scales to 640 × 480, an exact double, so it is not
  // smoothed. In a 700 × 500 inside it becomes 666 × 500 and is smoothed.
  QRect target(QPoint(), picture_.size().scaled(inside.size(), Qt::KeepAspectRatio));
  target.moveCenter(inside.center());
  // At its own size or a whole multiple the picture keeps its pixels sharp;
  // only other sizes are smoothed.
  const bool whole = target.width() % picture_.width() == 0 && target.height() % picture_.height() == 0;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
  painter.drawImage(target, picture_);
}

}  // namespace media
