#pragma once
// Small media files made by the tests themselves: PCM waves of a known length
// and MJPEG videos in an AVI container whose frame k shows the number k as six
// black or white columns, so that a decoded picture tells which frame it is.
#include <cstdint>
#include <string>

#include "platform/mediacontrol.h"

namespace testmedia {

// A mono 16-bit wave of `milliseconds` at `rate`, a quiet tone.
std::string WaveBytes(int milliseconds, int rate = 22050);

struct VideoSpec {
  int frames = 36;
  int width = 340;
  int height = 252;
  int rate = 15;
  bool sound = false;  // PCM mono 22050 Hz beside the pictures
};

void WriteVideo(const std::string& path, const VideoSpec& spec);

// The frame number a picture of WriteVideo shows, or -1 when it shows none.
int FrameNumber(const platform::VideoFrame& picture);

}  // namespace testmedia
