#pragma once
// The viewer's values in the settings store: read once at start-up, written
// back when the main window closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/settingsstore.h"
#include "search/history.h"

namespace app {

inline constexpr int kPlayerCount = 4;

struct ViewerSettings {
  int FontSize = 12;
  std::string InternetFolder;  // ends in "/"
  std::string WebBrowserPath;
  std::array<std::string, kPlayerCount> PlayerNames;
  int PlayerCount = kPlayerCount;
  int StartUpMode = 0;
  bool AutoExpand = true;
  search::History History;
};

// The name a quiz player has until the user gives one (n = 1..4).
std::string DefaultPlayerName(int n);

ViewerSettings LoadSettings(const platform::SettingsStore& store);

// Writes every value, each on its own so that a refused write skips only that
// value; `lastIdent` is the document shown at exit. False when anything was
// not stored.
bool SaveSettings(platform::SettingsStore& store, const ViewerSettings& settings,
                  std::int32_t lastIdent);

}  // namespace app
