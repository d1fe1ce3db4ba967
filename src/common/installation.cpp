/*
 * Checks for an encyclopedia folder, records it in the settings store, and adopts an installed one
 * on first start.
 */
#include "common/installation.h"

#include <string>

#include "common/settings.h"

namespace common {

bool HoldsEncyclopedia(const std::filesystem::path& root) {
  std::error_code error;
  return std::filesystem::is_regular_file(root / "data" / "varelo99.qdb", error);
}

bool RecordInstallation(platform::SettingsStore& settings, const std::filesystem::path& root) {
  bool ok = SaveSetting(settings, "InstallPath", WithTrailingSeparator((root / "data").string()));
  const auto old = RegisteredCdDrives(settings);
  // Keys "1" to n are removed, where n is the number of drives read before.
  for (std::size_t n = 1; n <= old.size(); ++n)
    ok = settings.Remove(kAppName, kCdDrivesSection, std::to_string(n)) && ok;
  ok = settings.Write(kAppName, kCdDrivesSection, "1", (root / "cd1").string()) && ok;
  ok = settings.Write(kAppName, kCdDrivesSection, "2", (root / "cd2").string()) && ok;
  return ok && settings.Sync();
}

std::filesystem::path InstalledShareFolder(const std::filesystem::path& programFolder) {
  // For /usr/bin this gives /usr/share/varelo99 once ".." is folded away.
  return (programFolder / ".." / "share" / "varelo99").lexically_normal();
}

bool AdoptInstalledEncyclopedia(platform::SettingsStore& settings, const std::filesystem::path& programFolder) {
  if (!GetSetting(settings, "InstallPath").empty()) return false;
  const auto root = InstalledShareFolder(programFolder);
  return HoldsEncyclopedia(root) && RecordInstallation(settings, root);
}

}  // namespace common
