/*
 * Reads and writes named values in the Main section of the settings store, and lists the CD drive
 * folders kept under numbered names.
 */
#include "common/settings.h"

namespace common {

std::string GetSetting(const platform::SettingsStore& store, std::string_view name) {
  return store.Read(kAppName, kMainSection, name);
}

bool SaveSetting(platform::SettingsStore& store, std::string_view name, std::string_view value) {
  return store.Write(kAppName, kMainSection, name, value);
}

std::vector<std::string> RegisteredCdDrives(const platform::SettingsStore& store) {
  std::vector<std::string> drives;
  for (int n = 1;; ++n) {
    std::string folder = store.Read(kAppName, kCdDrivesSection, std::to_string(n));
    // Counting stops at the first missing or empty value: with "1", "2" and "4" set, only two
    // folders are returned.
    if (folder.empty()) return drives;
    drives.push_back(std::move(folder));
  }
}

std::string WithTrailingSeparator(std::string folder) {
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace common
