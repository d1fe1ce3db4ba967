// The entry of the media module: the viewer loads it, and FFmpeg and SDL with
// it, when it first plays something.
#include "platform/media/ffmpegbackend.h"

namespace platform {

MediaBackend* SavoriaMediaBackend() { return new FfmpegBackend; }

}  // namespace platform
