#pragma once
// A window that shows the last video frame it was given, scaled to its inside.
#include <QFrame>
#include <QImage>

#include "platform/mediacontrol.h"

namespace media {

class VideoWindow : public QFrame, public platform::VideoSink {
  Q_OBJECT

 public:
  explicit VideoWindow(QWidget* parent = nullptr);
  void ShowFrame(const platform::VideoFrame& frame) override;
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace media
