#pragma once
// The installation's day-in-history file, found through "InstallPath", and
// the view of a day in one tab. Serves the window and the printing command.
#include <optional>
#include <string>

#include "companion/dayview.h"
#include "companion/tdhfile.h"
#include "platform/settingsstore.h"

namespace companion {

class DayInHistory {
 public:
  // Opens the file; when that fails, Fault says why and what to do.
  explicit DayInHistory(const platform::SettingsStore& settings);

  // UTF-8; empty when the file is open.
  const std::string& Fault() const { return fault_; }
  // The day in tab 1..4 with wording k (0..4); a day without an event when
  // the file is not open.
  DayView Show(const CalendarDate& today, int tab, int k);

 private:
  std::optional<TdhFile> file_;
  std::string fault_;
};

}  // namespace companion
