#pragma once
// Access to the values both programs keep under application "Varelo99",
// section "Main".
#include <string>
#include <vector>
#include <string_view>

#include "platform/settingsstore.h"

namespace common {

inline constexpr std::string_view kAppName = "Varelo99";
inline constexpr std::string_view kMainSection = "Main";
// The folders that the installation registered as CD drives, as values "1", "2", ...
inline constexpr std::string_view kCdDrivesSection = "CDDrives";

std::string GetSetting(const platform::SettingsStore& store, std::string_view name);
bool SaveSetting(platform::SettingsStore& store, std::string_view name, std::string_view value);

// The folders registered as CD drives, in registration order.
std::vector<std::string> RegisteredCdDrives(const platform::SettingsStore& store);

// Appends the folder separator unless the text already ends in one.
std::string WithTrailingSeparator(std::string folder);

}  // namespace common
