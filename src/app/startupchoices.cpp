/*
 * Start-up choices taken from plain values, with no window needed: the no-start switch, the window
 * size and background picture for a screen width, and the start document for a start mode.
 */
#include "app/startupchoices.h"

#include <algorithm>
#include <cctype>

namespace app {

bool HasNoStartSwitch(std::string_view commandLine) {
  std::string lower(commandLine);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("-nostart") != std::string::npos;
}

WindowGeometry MainWindowGeometry(int screenWidth) {
  // Only the exact widths 640 and 800 get their own size and a maximized window; a 1280-wide
  // screen gets 800 by 600, not maximized.
  if (screenWidth == 640) return {640, 480, true};
  if (screenWidth == 800) return {730, 540, true};
  return {800, 600, false};
}

std::string BackgroundFileName(int screenWidth) {
  switch (screenWidth) {
    case 640: return "back640.bmp";
    case 800: return "back800.bmp";
    case 1024: return "back1024.bmp";
    default: return "back1600.bmp";
  }
}

std::optional<std::int32_t> StartPageIdent(int startUpMode, std::int32_t lastIdent) {
  switch (startUpMode) {
    case 0: return kWelcomeIdent;
    case 1: return kDiscoverIdent;
    case 2: return kItinerariesIdent;
    case 3: return lastIdent > 0 ? lastIdent : kWelcomeIdent;
    default: return std::nullopt;
  }
}

std::int32_t HomePageIdent(int startUpMode, std::int32_t lastIdent) {
  // Mode 3 and unknown modes give the welcome document here, not the last one shown.
  return startUpMode >= 0 && startUpMode <= 2 ? *StartPageIdent(startUpMode, lastIdent)
                                              : kWelcomeIdent;
}

}  // namespace app
