#pragma once
// An encyclopedia folder as the installation lays it out (data/, cd1/, cd2/)
// and what recording it for the user means: the data folder as "InstallPath"
// and the two disc folders as the registered CD drives.
#include <filesystem>

#include "platform/settingsstore.h"

namespace common {

// True when `root` holds a built encyclopedia: its document store in data/.
bool HoldsEncyclopedia(const std::filesystem::path& root);

// Records `root` for the user, replacing the CD drives registered before.
// False when the settings could not be written.
bool RecordInstallation(platform::SettingsStore& settings, const std::filesystem::path& root);

// The encyclopedia a package installs beside the programs: share/varelo99 next
// to the programs' bin folder, holding data/, cd1/, cd2/ and the help file.
std::filesystem::path InstalledShareFolder(const std::filesystem::path& programFolder);

// First start after installation: while the user has no data folder recorded,
// the installed encyclopedia is recorded as `varelo99-data install` records
// one. True when it was; a recorded folder is never replaced.
bool AdoptInstalledEncyclopedia(platform::SettingsStore& settings, const std::filesystem::path& programFolder);

}  // namespace common
