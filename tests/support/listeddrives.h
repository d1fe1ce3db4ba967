#pragma once
// CD drives for tests: exactly the folders listed, in order.
#include <string>
#include <vector>

#include "platform/cddrives.h"

namespace testsupport {

class ListedDrives : public platform::CdDrives {
 public:
  ListedDrives() = default;
  explicit ListedDrives(std::vector<std::string> folders) : roots(std::move(folders)) {}
  std::vector<std::string> Roots() const override { return roots; }
  std::vector<std::string> roots;
};

}  // namespace testsupport
