#pragma once
// The frameless window over the whole screen that shows a video until a click
// or Esc closes it.
#include <functional>
#include <utility>

#include "media/fullscreenhost.h"
#include "media/videowindow.h"

namespace media {

class FullScreenWindow : public VideoWindow, public FullScreenHost {
  Q_OBJECT

 public:
  FullScreenWindow();
  void Show(std::function<void()> closed) override;
  void Hide() override;
  platform::VideoSink& Sink() override { return *this; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Leave();
  std::function<void()> closed_;
};

}  // namespace media
