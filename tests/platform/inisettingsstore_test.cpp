/*
 * Tests IniSettingsStore. Values with leading blanks, separators, quotes, backslashes, Qt variant
 * syntax and non-ASCII text come back unchanged in a new store after Sync. Key lookup is exact,
 * the file is readable and writable only by its owner, and a hand-typed unquoted value with commas
 * reads back as its text.
 */
#include "platform/qt/inisettingsstore.h"

#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::qt {
namespace {

std::filesystem::path SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
         "/Varelo99/Varelo99.ini";
}

TEST(IniSettingsStore, ValuesComeBackExactlyInANewStore) {
  const char* values[] = {" 12", "-1", "", "Mers, lacs et fleuves", "a=b;c", "@Variant(x)",
                          "C:\\Savoria\\", "  deux blancs  ", "Joueur \"1\"", "été ; œuvre"};
  {
    IniSettingsStore store;
    int n = 0;
    // Keys Value0, Value1 and so on follow the array order, and the read loop rebuilds the same
    // names.
    for (const char* v : values) ASSERT_TRUE(store.Write("Varelo99", "Main", "Value" + std::to_string(n++), v));
    ASSERT_TRUE(store.Write("Varelo99", "Main", "Spieler 2", "Marie"));
    ASSERT_TRUE(store.Sync());
  }
  IniSettingsStore again;
  int n = 0;
  for (const char* v : values) EXPECT_EQ(again.Read("Varelo99", "Main", "Value" + std::to_string(n++)), v);
  EXPECT_EQ(again.Read("Varelo99", "Main", "Spieler 2"), "Marie");
  // Differs from "Spieler 2" only by the space, so it must read as absent, which is empty.
  EXPECT_EQ(again.Read("Varelo99", "Main", "Spieler2"), "");
  EXPECT_EQ(again.Read("Varelo99", "Main", "Missing"), "");
}

TEST(IniSettingsStore, FileIsPrivateToItsOwner) {
  IniSettingsStore store;
  store.Write("Varelo99", "Main", "FTPPassword", "secret");
  ASSERT_TRUE(store.Sync());
  struct stat info {};
  ASSERT_EQ(stat(SettingsFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(IniSettingsStore, AHandWrittenListReadsAsItsText) {
  // A value typed into the file by hand without quotes is parsed by Qt as a list.
  {
    IniSettingsStore store;
    store.Write("Varelo99", "Main", "Placeholder", "x");
    store.Sync();
  }
  std::FILE* f = std::fopen(SettingsFile().c_str(), "a");
  // The line is appended after the store has synced and been destroyed, so the next store parses
  // the new section from the file.
  std::fputs("\n[Hand]\nTitle=Mers, lacs et fleuves\n", f);
  std::fclose(f);
  IniSettingsStore store;
  EXPECT_EQ(store.Read("Varelo99", "Hand", "Title"), "Mers, lacs et fleuves");
}

}  // namespace
}  // namespace platform::qt
