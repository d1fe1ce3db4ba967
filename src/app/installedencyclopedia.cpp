/*
 * Finds the encyclopedia a package installs beside the programs and records it on the first start.
 */
#include "app/installedencyclopedia.h"

#include "common/installation.h"
#include "common/settings.h"

namespace app {

std::filesystem::path InstalledShareFolder(const std::filesystem::path& programFolder) {
  // lexically_normal folds the "..", so a program folder /usr/bin gives /usr/share/varelo99.
  return (programFolder / ".." / "share" / "varelo99").lexically_normal();
}

bool AdoptInstalledEncyclopedia(platform::SettingsStore& settings, const std::filesystem::path& programFolder) {
  if (!common::GetSetting(settings, "InstallPath").empty()) return false;
  const auto root = InstalledShareFolder(programFolder);
  return common::HoldsEncyclopedia(root) && common::RecordInstallation(settings, root);
}

}  // namespace app
