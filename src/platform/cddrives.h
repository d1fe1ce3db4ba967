#pragma once
// The folders that stand for CD-ROM drives, in the order they are searched.
#include <string>
#include <vector>

namespace platform {

class CdDrives {
 public:
  virtual ~CdDrives() = default;
  virtual std::vector<std::string> Roots() const = 0;
};

}  // namespace platform
