#pragma once
// The companion's values in the shared settings store.
#include <string>
#include <string_view>

namespace companion {

inline constexpr std::string_view kInstallPathSetting = "InstallPath";
inline constexpr std::string_view kTdhTabSetting = "TDHTab";
inline constexpr int kTabCount = 4;

// The stored tab read as a number and rounded; anything but 1, 2 or 3 (so
// also the last tab, "Histoire") starts on tab 1.
int StartTab(std::string_view stored);

}  // namespace companion
