#include "app/nexttip.h"

#include "common/numbers.h"
#include "common/settings.h"
#include "common/stringtable.h"

namespace app {

std::string NextTip(platform::SettingsStore& store) {
  std::int64_t index = common::ReadNumber(common::GetSetting(store, "LastTip"));
  // A position without a tip (a hand-edited setting) starts the round again.
  if (index < 0 || index >= common::kTipCount) index = 0;
  const std::string text(common::LoadResString(common::kStrFirstTip + static_cast<int>(index)));
  common::SaveSetting(store, "LastTip", common::StrForm((index + 1) % common::kTipCount));
  return text;
}

}  // namespace app
