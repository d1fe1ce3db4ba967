/*
 * Checks that QtCdDrives lists the registered CD folders last, in key order, and that "/" never
 * appears among the roots.
 */
#include "platform/qt/qtcddrives.h"

#include <gtest/gtest.h>

#include "common/settings.h"
#include "platform/memorysettings.h"

namespace platform::qt {
namespace {

TEST(QtCdDrives, RegisteredFoldersFollowTheMountedDiscsInOrder) {
  MemorySettingsStore settings;
  settings.Write(common::kAppName, common::kCdDrivesSection, "1", "/srv/cd1");
  settings.Write(common::kAppName, common::kCdDrivesSection, "2", "/srv/cd2");
  // Key 4 follows a gap after 2. Because the list must end with cd2, numbering past a gap is not
  // read.
  settings.Write(common::kAppName, common::kCdDrivesSection, "4", "/srv/after-a-gap");
  const auto roots = QtCdDrives(settings).Roots();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[roots.size() - 2], "/srv/cd1");
  EXPECT_EQ(roots.back(), "/srv/cd2");
  // The local disks holding these folders are never drives themselves.
  for (const auto& root : roots) EXPECT_NE(root, "/");
}

}  // namespace
}  // namespace platform::qt
