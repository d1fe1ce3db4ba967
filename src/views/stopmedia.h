#pragma once
#include "views/viewcontext.h"

namespace views {

// Silences what plays before other media start: the effect and background
// sounds, the "AVI" device, and the slide show's clock.
void StopMedia(const ViewContext& context);

}  // namespace views
