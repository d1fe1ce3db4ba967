#pragma once
#include <filesystem>

#include "platform/settingsstore.h"

namespace datatool {

// What the installation does for the current user: "InstallPath" to OUT/data,
// OUT's disc folders registered as CD drives (replacing earlier ones), the
// favourite-file type and the viewer's desktop entry. `viewer` is the program
// the desktop entry starts.
void InstallEncyclopedia(const std::filesystem::path& out, const std::filesystem::path& viewer,
                         platform::SettingsStore& settings);

}  // namespace datatool
