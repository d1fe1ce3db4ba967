/*
 * Finds the day-in-history file from the "InstallPath" setting and opens it once when constructed.
 * When there is no install path, or the file cannot be opened, fault_ holds a ready-made message
 * and file_ stays empty. Show then still builds a day without an event.
 */
#include "companion/dayinhistory.h"

#include "common/settings.h"
#include "companion/companionsettings.h"
#include "companion/tdhstrings.h"

namespace companion {

DayInHistory::DayInHistory(const platform::SettingsStore& settings) {
  const std::string folder = common::GetSetting(settings, kInstallPathSetting);
  if (folder.empty()) {
    fault_ = LoadTdhString(kStrNoInstallPath);
    return;
  }
  // The file name is joined to the folder after the separator is ensured, so a folder saved with
  // or without a trailing separator gives the same path.
  const std::string path = common::WithTrailingSeparator(folder) + kTdhFile;
  try {
    file_.emplace(path);
  } catch (const TdhFileError&) {
    fault_ = std::string(LoadTdhString(kStrFileUnreadable)) + path + std::string(LoadTdhString(kStrFileUnreadableEnd));
  }
}

DayView DayInHistory::Show(const CalendarDate& today, int tab, int k) {
  // Tabs are numbered from 1 and fields from 0, so tab 2 reads field 1.
  const auto entry = file_ ? file_->Read(tab - 1, today.Month, today.Day) : std::nullopt;
  return MakeDayView(today, entry, k);
}

}  // namespace companion
