/*
 * Tests that LoadSettings reads a ViewerSettings from a settings store and that SaveSettings
 * writes it back. An in-memory store lets each value's stored text be checked. Numbers are read
 * from their numeric prefix and fall back to the first-start default when unreadable or outside
 * their range. SaveSettings returns false when a write is refused but still writes the other
 * values. The history is read up to a bounded count, and entries beyond the saved count are left
 * in the store.
 */
#include "app/viewersettings.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/settings.h"
#include "platform/memorysettings.h"

namespace app {
namespace {

// Set and Get go through the common setting helpers, so a test names only the key; the section is
// the one LoadSettings reads.
class ViewerSettingsTest : public ::testing::Test {
 protected:
  void Set(const std::string& name, const std::string& value) { common::SaveSetting(store, name, value); }
  std::string Get(const std::string& name) const { return common::GetSetting(store, name); }
  platform::MemorySettingsStore store;
};

TEST_F(ViewerSettingsTest, AnEmptyStoreGivesTheFirstStartDefaults) {
  const ViewerSettings s = LoadSettings(store);
  EXPECT_EQ(s.FontSize, 12);
  EXPECT_EQ(s.StartUpMode, 0);
  EXPECT_EQ(s.PlayerCount, 4);
  EXPECT_EQ(s.PlayerNames[0], "Joueur 1");
  EXPECT_EQ(s.PlayerNames[3], "Joueur 4");
  EXPECT_TRUE(s.AutoExpand);
  EXPECT_TRUE(s.History.empty());
  // Never the root: the user's own folder.
  EXPECT_EQ(s.InternetFolder, std::string(std::getenv("XDG_DATA_HOME")) + "/Varelo99/Internet/");
}

TEST_F(ViewerSettingsTest, NumbersAreReadByTheirPrefix) {
  // The member pointer lets one loop check different fields. "10pt" gives 10 because only the
  // prefix is read, while " 0" and "abc" read as 0 and fall back to 12. A player count of 7 is out
  // of range and keeps 4, while 2 is taken. StartUpMode 999 falls back to 0.
  const struct { const char* name; const char* text; int ViewerSettings::*field; int expected; } cases[] = {
      {"FontSize", " 14", &ViewerSettings::FontSize, 14},
      {"FontSize", "14", &ViewerSettings::FontSize, 14},
      {"FontSize", "abc", &ViewerSettings::FontSize, 12},
      {"FontSize", " 0", &ViewerSettings::FontSize, 12},
      {"FontSize", "10pt", &ViewerSettings::FontSize, 10},
      {"AnzahlSpieler", " 7", &ViewerSettings::PlayerCount, 4},
      {"AnzahlSpieler", " 0", &ViewerSettings::PlayerCount, 4},
      {"AnzahlSpieler", " 2", &ViewerSettings::PlayerCount, 2},
      {"StartUpMode", " 3", &ViewerSettings::StartUpMode, 3},
      {"StartUpMode", "999", &ViewerSettings::StartUpMode, 0},
  };
  for (const auto& c : cases) {
    // All cases share one store, so each case overwrites only its own key and earlier keys stay
    // set.
    Set(c.name, c.text);
    EXPECT_EQ(LoadSettings(store).*c.field, c.expected) << c.name << "=\"" << c.text << '"';
  }
}

TEST_F(ViewerSettingsTest, AutoExpandIsOnUnlessZero) {
  // An empty text keeps the default on, yet "abc" turns it off: its numeric prefix is 0, and only
  // a value that reads as 0 means off.
  const std::pair<const char*, bool> cases[] = {{"", true}, {"-1", true}, {"0", false}, {" 0", false}, {"abc", false}};
  for (const auto& [text, on] : cases) {
    Set("AutoExpand", text);
    EXPECT_EQ(LoadSettings(store).AutoExpand, on) << '"' << text << '"';
  }
}

TEST_F(ViewerSettingsTest, SavedValuesUseTheirFormsAndComeBack) {
  ViewerSettings s = LoadSettings(store);
  s.FontSize = 14;
  s.StartUpMode = 3;
  s.AutoExpand = false;
  s.PlayerNames[1] = "Zoé";
  s.PlayerCount = 2;
  s.InternetFolder = "/home/u/Internet/";
  s.History = {{1234, "Révolution française", 1}, {98765, "Mers, lacs et fleuves", 2}};
  // Titles are held in memory in the single-byte code page, so they are converted before saving;
  // the check below shows the store holding them as UTF-8.
  for (auto& h : s.History) h.Title = *common::Utf8ToCp1252(h.Title);
  // 60019 is passed separately from the settings and lands under LastIdent.
  ASSERT_TRUE(SaveSettings(store, s, 60019));

  // Non-negative numbers are stored with a leading blank, as StrForm writes them. The history
  // offset and type and AutoExpand's 0 are stored without it.
  EXPECT_EQ(Get("FontSize"), " 14");
  EXPECT_EQ(Get("StartUpMode"), " 3");
  EXPECT_EQ(Get("LastIdent"), " 60019");
  EXPECT_EQ(Get("AnzahlSpieler"), " 2");
  EXPECT_EQ(Get("Spieler 2"), "Zoé");
  EXPECT_EQ(Get("VerlCount"), " 2");
  EXPECT_EQ(Get("VerlOff 1"), "1234");
  EXPECT_EQ(Get("VerlTyp 2"), "2");
  EXPECT_EQ(Get("VerlStich 1"), "Révolution française");
  EXPECT_EQ(Get("AutoExpand"), "0");

  const ViewerSettings back = LoadSettings(store);
  EXPECT_EQ(back.FontSize, 14);
  EXPECT_EQ(back.InternetFolder, "/home/u/Internet/");
  EXPECT_EQ(back.PlayerNames[1], "Zoé");
  ASSERT_EQ(back.History.size(), 2u);
  EXPECT_EQ(back.History[1].Position, 98765);
  EXPECT_EQ(back.History[1].Title, s.History[1].Title);
  EXPECT_EQ(back.History[1].DocType, 2);
}

TEST_F(ViewerSettingsTest, ARefusedWriteSkipsOnlyThatValue) {
  // StartUpMode's write is refused, so SaveSettings returns false. The keys written after it still
  // arrive: LastIdent as "-1", and AutoExpand's true as "-1".
  store.FailWritesOf("StartUpMode");
  ViewerSettings s = LoadSettings(store);
  s.FontSize = 10;
  EXPECT_FALSE(SaveSettings(store, s, -1));
  EXPECT_FALSE(store.Contains("Varelo99", "Main", "StartUpMode"));
  EXPECT_EQ(Get("FontSize"), " 10");
  EXPECT_EQ(Get("LastIdent"), "-1");
  EXPECT_EQ(Get("AutoExpand"), "-1");
}

TEST_F(ViewerSettingsTest, HistoryCountIsBoundedAndOldEntriesStay) {
  // 5000 is clamped to 50 entries, and a negative count gives none.
  Set("VerlCount", " 5000");
  EXPECT_EQ(LoadSettings(store).History.size(), 50u);
  Set("VerlCount", "-3");
  EXPECT_TRUE(LoadSettings(store).History.empty());

  // A shorter history leaves the entries of a longer one behind, unread.
  ViewerSettings s;
  // Saving three entries then one lowers VerlCount but leaves VerlOff 3 in the store. Loading
  // reads only as many entries as the count says.
  s.History.resize(3, {10, "x", 1});
  SaveSettings(store, s, 1);
  s.History.resize(1);
  SaveSettings(store, s, 1);
  EXPECT_EQ(Get("VerlOff 3"), "10");
  EXPECT_EQ(LoadSettings(store).History.size(), 1u);
}

}  // namespace
}  // namespace app
