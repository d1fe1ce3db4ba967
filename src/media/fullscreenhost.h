#pragma once
// Where "Play AVI FullScreen" shows a video: a window over the whole screen
// that the user leaves with a click or Esc.
#include <functional>

#include "platform/mediacontrol.h"

namespace media {

class FullScreenHost {
 public:
  virtual ~FullScreenHost() = default;
  // Shows the window; `closed` runs on the interface thread when the user leaves it.
  virtual void Show(std::function<void()> closed) = 0;
  // Takes the window down without running `closed`.
  virtual void Hide() = 0;
  virtual platform::VideoSink& Sink() = 0;
};

}  // namespace media
