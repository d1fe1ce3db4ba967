/*
 * Tests AdoptInstalledEncyclopedia, which looks beside a program's bin folder for a share folder
 * with the encyclopedia's document store. When found, it records the data folder as InstallPath
 * and registers two CD folders beside it. It returns true only when it recorded something. An
 * InstallPath already set, a missing document store or a refused write each give false and leave
 * the drive list empty.
 */
#include <gtest/gtest.h>

#include "common/installation.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "support/tempfolder.h"

namespace common {
namespace {

// A prefix as a package lays it out: prefix/bin for the programs,
// prefix/share/varelo99 for the encyclopedia (a document store is enough).
struct InstalledPrefix {
  testsupport::TempFolder prefix{"prefix"};
  std::filesystem::path bin = prefix.path() / "bin";
  std::filesystem::path share = prefix.path() / "share" / "varelo99";
  // Only data/ and its document store are created. The cd1 and cd2 folders that get registered are
  // never made, so their existence is not required.
  explicit InstalledPrefix(bool withEncyclopedia) {
    std::filesystem::create_directories(bin);
    if (withEncyclopedia) testsupport::WriteFile(share / "data" / "varelo99.qdb", "x");
  }
};

TEST(InstalledEncyclopedia, FirstStartRecordsTheEncyclopediaBesideTheProgram) {
  InstalledPrefix installed(true);
  platform::MemorySettingsStore settings;
  // Removing only InstallPath makes the store look unadopted while the drives registered for
  // /elsewhere stay behind.
  ASSERT_TRUE(common::RecordInstallation(settings, "/elsewhere"));  // earlier drives are replaced
  ASSERT_TRUE(settings.Remove(common::kAppName, common::kMainSection, "InstallPath"));

  EXPECT_TRUE(AdoptInstalledEncyclopedia(settings, installed.bin));
  // The recorded data folder ends with a slash.
  EXPECT_EQ(common::GetSetting(settings, "InstallPath"), (installed.share / "data").string() + "/");
  EXPECT_EQ(common::RegisteredCdDrives(settings),
            (std::vector<std::string>{(installed.share / "cd1").string(), (installed.share / "cd2").string()}));
}

TEST(InstalledEncyclopedia, LeavesTheSettingsAloneWhenThereIsNothingToAdopt) {
  struct Case {
    const char* what;
    bool installed;
    const char* recorded;
  };
  for (const Case& c : {Case{"a folder already recorded", true, "/home/moi/encyclo/data/"},
                        Case{"no encyclopedia beside the program", false, ""}}) {
    InstalledPrefix prefix(c.installed);
    platform::MemorySettingsStore settings;
    // An empty recorded text means the key is left unset.
    if (*c.recorded) common::SaveSetting(settings, "InstallPath", c.recorded);
    EXPECT_FALSE(AdoptInstalledEncyclopedia(settings, prefix.bin)) << c.what;
    EXPECT_EQ(common::GetSetting(settings, "InstallPath"), c.recorded) << c.what;
    EXPECT_TRUE(common::RegisteredCdDrives(settings).empty()) << c.what;
  }
}

TEST(InstalledEncyclopedia, AFailedWriteIsReported) {
  InstalledPrefix installed(true);
  platform::MemorySettingsStore settings;
  // The refused write is of InstallPath itself, the key whose absence started the adoption.
  settings.FailWritesOf("InstallPath");
  EXPECT_FALSE(AdoptInstalledEncyclopedia(settings, installed.bin));
}

}  // namespace
}  // namespace common
