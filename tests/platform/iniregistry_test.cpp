/*
 * Tests IniRegistry, which keeps registry-style keys and values in a settings file, through the
 * common read and write helpers. It checks four things. Values written by one instance are read by
 * a new one. The Favorites folder answers the generic data location until set. A Run value writes
 * an autostart desktop entry and an empty value removes it. Value encoding keeps both type and
 * bytes.
 */
#include "platform/qt/iniregistry.h"

#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/registry.h"
#include "support/tempfolder.h"

namespace platform::qt {
namespace {

std::filesystem::path Autostart() {
  // This is where the Run value VARELO is expected to appear as a desktop entry.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
         "/autostart/tdh.desktop";
}

TEST(IniRegistry, ValuesSurviveInTheSettingsFile) {
  {
    IniRegistry registry;
    ASSERT_EQ(common::RegWriteValue(registry, common::kShellFoldersKey, "Personal", "/home/x",
                                    RegType::String), common::kRegSuccess);
    ASSERT_EQ(common::RegWriteValue(registry, common::kRunKey, "Count", "42", RegType::Dword),
              common::kRegSuccess);
  }
  IniRegistry registry;
  EXPECT_EQ(common::RegReadString(registry, common::kShellFoldersKey, "Personal"), "/home/x");
  EXPECT_EQ(common::RegReadString(registry, common::kRunKey, "Count"), "42");
  EXPECT_FALSE(registry.KeyExists("Software\\Other"));
}

TEST(IniRegistry, FavoritesAnswersTheDataFolderUntilSet) {
  IniRegistry registry;
  const std::string data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  EXPECT_EQ(common::RegReadString(registry, common::kShellFoldersKey, "Favorites"), data);
  common::RegWriteValue(registry, common::kShellFoldersKey, "Favorites", "/srv/fav", RegType::String);
  EXPECT_EQ(common::RegReadString(registry, common::kShellFoldersKey, "Favorites"), "/srv/fav");
}

TEST(IniRegistry, RunValueWritesAndRemovesTheAutostartEntry) {
  IniRegistry registry;
  ASSERT_EQ(common::RegWriteValue(registry, common::kRunKey, "VARELO", "/opt/sav oria/tdh",
                                  RegType::String), common::kRegSuccess);
  const std::string entry = testsupport::ReadFile(Autostart());
  // A path with a space must be quoted on the Exec line.
  EXPECT_NE(entry.find("Exec=\"/opt/sav oria/tdh\"\n"), std::string::npos) << entry;
  ASSERT_EQ(common::RegWriteValue(registry, common::kRunKey, "VARELO", "", RegType::String),
            common::kRegSuccess);
  EXPECT_FALSE(std::filesystem::exists(Autostart()));
}

TEST(IniRegistry, EncodingKeepsTypeAndBytes) {
  // The explicit lengths keep the embedded NUL bytes, and the high bytes test that the encoding is
  // binary-exact.
  const RegValue values[] = {{1, std::string("texte: é\0", 10)}, {4, std::string("\x2a\0\0\x80", 4)},
                             {3, std::string("\x00\xff\x10", 3)}};
  for (const RegValue& v : values) {
    const auto back = DecodeRegValue(EncodeRegValue(v));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, v.type);
    EXPECT_EQ(back->data, v.data);
  }
  EXPECT_FALSE(DecodeRegValue("garbage"));
  EXPECT_FALSE(DecodeRegValue("dword:zz"));
  // Inside the quotes, both the dollar sign and the quote get a backslash.
  EXPECT_EQ(DesktopExecQuote("/a/b$c\"d"), "\"/a/b\\$c\\\"d\"");
}

}  // namespace
}  // namespace platform::qt
