/*
 * Reads and writes the viewer's settings as named strings in the settings store. LoadSettings
 * limits each number to its range and supplies defaults for empty values. SaveSettings writes the
 * same keys back, with the history as numbered triples of keys plus a count, and then syncs the
 * store.
 */
#include "app/viewersettings.h"

#include "update/internetfolder.h"

#include <algorithm>
#include <climits>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/settings.h"

namespace app {
namespace {

using common::GetSetting;
using common::ReadNumber;
using common::ReadNumberInRange;
using common::StrForm;

// Key names built from a number carry its Str form: "Spieler 2", "VerlOff 12".
std::string NumberedKey(const char* stem, int n) { return stem + StrForm(n); }

search::HistoryEntry ReadHistoryEntry(const platform::SettingsStore& store, int k) {
  search::HistoryEntry entry;
  entry.Position = static_cast<std::int32_t>(
      ReadNumberInRange(GetSetting(store, NumberedKey("VerlOff", k)), INT32_MIN, INT32_MAX, 0));
  // A title that will not convert to cp1252 reads as empty.
  entry.Title = common::Utf8ToCp1252(GetSetting(store, NumberedKey("VerlStich", k))).value_or("");
  entry.DocType = static_cast<std::uint8_t>(
      ReadNumberInRange(GetSetting(store, NumberedKey("VerlTyp", k)), 0, 255, 0));
  return entry;
}

}  // namespace

std::string DefaultPlayerName(int n) { return "Joueur " + std::to_string(n); }

ViewerSettings LoadSettings(const platform::SettingsStore& store) {
  ViewerSettings s;
  s.FontSize = static_cast<int>(ReadNumberInRange(GetSetting(store, "FontSize"), -32768, 32767, 0));
  // A stored font size of 0 becomes 12.
  if (s.FontSize == 0) s.FontSize = 12;
  s.InternetFolder = update::DownloadFolder(GetSetting(store, "InterNetPath"));
  s.WebBrowserPath = GetSetting(store, "WebBrowserPath");
  for (int n = 1; n <= kPlayerCount; ++n) {
    std::string name = GetSetting(store, NumberedKey("Spieler", n));
    // An empty name gives the default, "Joueur 3" for player 3.
    s.PlayerNames[static_cast<std::size_t>(n - 1)] = name.empty() ? DefaultPlayerName(n) : name;
  }
  s.PlayerCount = static_cast<int>(ReadNumberInRange(GetSetting(store, "AnzahlSpieler"), 1, 4, 4));
  // A count beyond the history's capacity can only come from a damaged file.
  const auto count = std::clamp<std::int64_t>(ReadNumber(GetSetting(store, "VerlCount")), 0, search::kMaxHistory);
  s.StartUpMode = static_cast<int>(ReadNumberInRange(GetSetting(store, "StartUpMode"), 0, 255, 0));
  const std::string autoExpand = GetSetting(store, "AutoExpand");
  // AutoExpand is on when the key is empty or holds any nonzero number; SaveSettings writes "-1"
  // for on.
  s.AutoExpand = autoExpand.empty() || ReadNumber(autoExpand) != 0;
  for (int k = 1; k <= count; ++k) s.History.push_back(ReadHistoryEntry(store, k));
  return s;
}

bool SaveSettings(platform::SettingsStore& store, const ViewerSettings& s, std::int32_t lastIdent) {
  bool ok = true;
  const auto save = [&](const std::string& name, const std::string& value) {
    // Every key is tried even after a failure, and ok records whether all of them were saved.
    ok = common::SaveSetting(store, name, value) && ok;
  };
  save("FontSize", StrForm(s.FontSize));
  save("InterNetPath", s.InternetFolder);
  save("StartUpMode", StrForm(s.StartUpMode));
  save("WebBrowserPath", s.WebBrowserPath);
  save("LastIdent", StrForm(lastIdent));
  for (int n = 1; n <= kPlayerCount; ++n)
    save(NumberedKey("Spieler", n), s.PlayerNames[static_cast<std::size_t>(n - 1)]);
  save("AnzahlSpieler", StrForm(s.PlayerCount));
  int k = 0;
  for (const search::HistoryEntry& entry : s.History) {
    ++k;
    save(NumberedKey("VerlOff", k), common::PlainForm(entry.Position));
    save(NumberedKey("VerlStich", k), common::Cp1252ToUtf8(entry.Title));
    save(NumberedKey("VerlTyp", k), common::PlainForm(entry.DocType));
  }
  // The count written equals the number of entries written, so the next LoadSettings reads back
  // the same history, up to kMaxHistory entries.
  save("VerlCount", StrForm(k));
  save("AutoExpand", s.AutoExpand ? "-1" : "0");
  // Sync runs even after a failed save, and the result is true only when every save and the sync
  // succeeded.
  return store.Sync() && ok;
}

}  // namespace app
