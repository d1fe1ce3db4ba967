/*
 * Lists ready, mounted volumes with an iso9660 or udf file system first, then the folders
 * registered in the settings.
 */
#include "platform/qt/qtcddrives.h"

#include <QStorageInfo>

#include "common/settings.h"

namespace platform::qt {

std::vector<std::string> QtCdDrives::Roots() const {
  std::vector<std::string> roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QByteArray type = volume.fileSystemType();
    // Volumes that are mounted but not ready are skipped.
    if (volume.isReady() && (type == "iso9660" || type == "udf"))
      roots.push_back(volume.rootPath().toStdString());
  }
  for (std::string& folder : common::RegisteredCdDrives(settings_)) roots.push_back(std::move(folder));
  return roots;
}

}  // namespace platform::qt
