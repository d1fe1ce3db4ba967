#pragma once
// The tips of the day, handed out in turn; the position survives the run in
// the setting "LastTip".
#include <string>

#include "platform/settingsstore.h"

namespace app {

// The next tip (UTF-8), and the position after it stored.
std::string NextTip(platform::SettingsStore& store);

}  // namespace app
