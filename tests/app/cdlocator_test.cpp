/*
 * Checks LocateCD, which scans the drive roots of a ListedDrives list in order for the first one
 * holding the marker file varelo99.cd<n> of the disc asked for. It then points every MediaFolders
 * entry at a media subfolder of that root. Drive makes each root as a folder under a temporary
 * base, with an empty marker file when a marker is given.
 */
#include "app/cdlocator.h"

#include <gtest/gtest.h>

#include "support/listeddrives.h"
#include "support/tempfolder.h"

namespace app {
namespace {

class CdLocatorTest : public ::testing::Test {
 protected:
  std::string Drive(const char* name, const char* marker) {
    const auto root = base.path() / name;
    std::filesystem::create_directories(root);
    if (marker) testsupport::WriteFile(root / marker, "");
    return root.string();
  }
  testsupport::TempFolder base{"cd"};
  testsupport::ListedDrives drives;
  views::MediaFolders folders;
};

TEST_F(CdLocatorTest, FindsTheFirstDriveHoldingTheMarker) {
  // Only 'e' and 'later' hold disc 1's marker, and the earlier one in the list wins.
  drives.roots = {Drive("empty", nullptr), Drive("other", "varelo99.cd2"), Drive("e", "varelo99.cd1"),
                  Drive("later", "varelo99.cd1")};
  ASSERT_TRUE(LocateCD(drives, 1, folders));
  const std::string e = (base.path() / "e").string();
  EXPECT_EQ(folders.BitmapFolder, e + "/media/bmp/");
  EXPECT_EQ(folders.WaveFolder, e + "/media/wave/");
  EXPECT_EQ(folders.VideoFolder, e + "/media/avi/");
  EXPECT_EQ(folders.ModelFolder, e + "/media/3dm/");
  EXPECT_EQ(folders.SmallBitmapFolder, e + "/media/smallbmp/");
  EXPECT_EQ(folders.InterFolder, e + "/media/inter/");
}

TEST_F(CdLocatorTest, FoldersFollowTheDiscFoundLast) {
  const std::string d = Drive("d", "varelo99.cd1"), f = Drive("f", "varelo99.cd2");
  drives.roots = {d, f};
  ASSERT_TRUE(LocateCD(drives, 1, folders));
  EXPECT_EQ(folders.BitmapFolder, d + "/media/bmp/");
  // Only f holds disc 2's marker, so document type 4 belongs to disc 2; the folders point at f
  // until disc 1 is located again.
  ASSERT_TRUE(LocateCD(drives, CdForDocType(4), folders));
  EXPECT_EQ(folders.VideoFolder, f + "/media/avi/");
  ASSERT_TRUE(LocateCD(drives, CdForDocType(1), folders));
  EXPECT_EQ(folders.BitmapFolder, d + "/media/bmp/");
}

TEST_F(CdLocatorTest, AMissingDiscLeavesTheFoldersAlone) {
  // The second root was never created, so disc 2 is found on no drive.
  drives.roots = {Drive("d", "varelo99.cd1"), (base.path() / "unplugged").string()};
  ASSERT_TRUE(LocateCD(drives, 1, folders));
  const views::MediaFolders before = folders;
  EXPECT_FALSE(LocateCD(drives, 2, folders));
  EXPECT_EQ(folders.BitmapFolder, before.BitmapFolder);
  EXPECT_EQ(CdForDocType(12), 1);
}

}  // namespace
}  // namespace app
