#pragma once
#include <stdexcept>

namespace store {

// A data file that cannot be opened or read as its format says. The message
// names the file and the place; the caller's state is left as it was.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace store
