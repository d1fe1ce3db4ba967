#pragma once
// The decisions of start-up that depend only on the screen, the command line
// and the settings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::int32_t kWelcomeIdent = 60019;
inline constexpr std::int32_t kDiscoverIdent = 74739;
inline constexpr std::int32_t kItinerariesIdent = 74907;

struct WindowGeometry {
  int width = 0;
  int height = 0;
  bool maximized = false;
};

// True when the command line, in any mix of capitals, holds "-nostart" anywhere.
bool HasNoStartSwitch(std::string_view commandLine);

WindowGeometry MainWindowGeometry(int screenWidth);

// "back640.bmp", "back800.bmp", "back1024.bmp" or "back1600.bmp".
std::string BackgroundFileName(int screenWidth);

// The start document of a start mode, or nothing for modes that dispatch the
// current document again.
std::optional<std::int32_t> StartPageIdent(int startUpMode, std::int32_t lastIdent);

// What the "home page" command (F2) shows.
std::int32_t HomePageIdent(int startUpMode, std::int32_t lastIdent);

}  // namespace app
