/*
 * Checks LocateFavoritesFolder, which reads the Favorites value under the shell folders key of a
 * registry. It makes a Savoria folder below that folder and returns the path, ending in a
 * separator. A missing or empty shell folder falls back to Savoria below the data folder. When
 * Savoria cannot be made there, the data folder itself is returned.
 */
#include "app/favoritesfolder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "common/registry.h"
#include "platform/memorysettings.h"
#include "support/tempfolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class FavoritesFolderTest : public ::testing::Test {
 protected:
  // Adds the shell folders key that SetFavorites writes into.
  void SetUp() override { registry.AddKey(std::string(common::kShellFoldersKey)); }
  void SetFavorites(const std::string& path) {
    common::RegWriteValue(registry, common::kShellFoldersKey, "Favorites", path, platform::RegType::String);
  }
  platform::MemoryRegistry registry;
  testsupport::TempFolder shell{"shell"}, data{"data"};
};

TEST_F(FavoritesFolderTest, SavoriaIsMadeBelowTheShellFolder) {
  SetFavorites(shell.path().string());  // no trailing separator
  EXPECT_EQ(LocateFavoritesFolder(registry, data.slash()), shell.slash() + "Savoria/");
  EXPECT_TRUE(fs::is_directory(shell.path() / "Savoria"));
  // A second start finds the folder it made.
  EXPECT_EQ(LocateFavoritesFolder(registry, data.slash()), shell.slash() + "Savoria/");
}

TEST_F(FavoritesFolderTest, AMissingShellFolderFallsBackToTheDataFolder) {
  for (const std::string& path : {(shell.path() / "gone").string(), std::string()}) {
    SetFavorites(path);
    EXPECT_EQ(LocateFavoritesFolder(registry, data.slash()), data.slash() + "Savoria/") << path;
  }
  EXPECT_TRUE(fs::is_directory(data.path() / "Savoria"));
}

TEST_F(FavoritesFolderTest, WhenSavoriaCannotBeMadeTheDataFolderItselfIsUsed) {
  SetFavorites((shell.path() / "gone").string());
  // A plain file named Savoria keeps the folder from being made.
  testsupport::WriteFile(data.path() / "Savoria", "a file where the folder should be");
  EXPECT_EQ(LocateFavoritesFolder(registry, data.slash()), data.slash());
}

}  // namespace
}  // namespace app
