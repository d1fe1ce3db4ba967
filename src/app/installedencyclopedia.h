#pragma once
// The encyclopedia a package installs beside the programs: share/varelo99 next
// to the programs' bin folder, holding data/, cd1/, cd2/ and the help file.
#include <filesystem>

#include "platform/settingsstore.h"

namespace app {

std::filesystem::path InstalledShareFolder(const std::filesystem::path& programFolder);

// First start after installation: while the user has no data folder recorded,
// the installed encyclopedia is recorded as `varelo99-data install` records
// one. True when it was; a recorded folder is never replaced.
bool AdoptInstalledEncyclopedia(platform::SettingsStore& settings, const std::filesystem::path& programFolder);

}  // namespace app
