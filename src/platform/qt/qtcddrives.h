#pragma once
#include "platform/cddrives.h"
#include "platform/settingsstore.h"

namespace platform::qt {

// Mounted iso9660 and udf file systems, then the folders the installation
// registered as CD drives. Only these count as drives: a marker file on any
// other file system is never found.
class QtCdDrives : public CdDrives {
 public:
  explicit QtCdDrives(const SettingsStore& settings) : settings_(settings) {}
  std::vector<std::string> Roots() const override;

 private:
  const SettingsStore& settings_;
};

}  // namespace platform::qt
