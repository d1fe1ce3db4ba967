#pragma once
// What a hyperpage needs from the window that shows it: pixels copied out of
// its picture onto the page, other pictures drawn over it, sounds and the
// pointer's shape.
#include <string>

#include "hyperpage/pagescript.h"

namespace hyperpage {

class PageHost {
 public:
  virtual ~PageHost() = default;
  // Copies w × h pixels of the page picture from (sx, sy) onto the page at
  // (dx, dy); a source reaching outside the picture draws nothing.
  virtual void CopyPicture(int sx, int sy, int w, int h, int dx, int dy) = 0;
  // Draws a picture of the bitmap folder with its top left corner at (x, y)
  // and answers where it went (an invalid rectangle when nothing was drawn).
  virtual PageRect DrawPicture(const std::string& name, int x, int y) = 0;
  virtual void PlayEffect(const std::string& name) = 0;
  virtual void PlayEffectNoStop(const std::string& name) = 0;
  virtual void SetHandPointer(bool hand) = 0;
};

}  // namespace hyperpage
