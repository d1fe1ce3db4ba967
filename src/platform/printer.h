#pragma once
// A printer as the logic sees it: a drawing surface the size of one page's
// printable area (twips), with lines, scaled pictures and pages. Pictures and
// link icons keep their screen size, so the surface's twips per pixel are the
// screen's.
#include <string>

#include "platform/drawingsurface.h"

namespace platform {

class Printer : public DrawingSurface {
 public:
  // A black line whose pen is `penTwips` wide.
  virtual void DrawLine(int x1, int y1, int x2, int y2, int penTwips) = 0;
  // The picture registered under `imageKey`, stretched into the box.
  virtual void DrawImageIn(int x, int y, int width, int height, const std::string& imageKey) = 0;
  virtual void NewPage() = 0;
  // Ends the job and sends it.
  virtual void EndDoc() = 0;
  // Ends the job without sending what was printed.
  virtual void Abort() = 0;
};

}  // namespace platform
