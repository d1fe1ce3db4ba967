#pragma once
// A 3D model: a 36-frame video on the device "AVI", one frame per 10° of
// turn, drawn in "AviContainer"; the frame shown and the hot spots that
// follow the object from frame to frame.
#include <cstdint>
#include <string>

#include "store/documentrecord.h"
#include "views/modelbody.h"
#include "views/viewcontext.h"

namespace views {

class Hyper3dClass {
 public:
  Hyper3dClass(const ViewContext& context, std::uint64_t windowHandle);

  // Opens the model of `document` at frame 0 and plays its sound; false when
  // the model file cannot be opened.
  bool Init(const store::DocumentRecord& document);
  void Frame(int frame);
  int CurrentFrame() const { return frame_; }
  // The hand and "Cliquez ici..." over a spot, else the arrow and no tip.
  void MouseMove(int x, int y);
  // The link of the spot under the point, 0 for none; its sound on request.
  std::int32_t GetLink(int x, int y, bool doSound);

 private:
  std::string Send(const std::string& command) const;

  const ViewContext& context_;
  std::uint64_t windowHandle_;
  int frame_ = 0;
  ModelSpots spots_{};
};

}  // namespace views
