/*
 * Reads and writes the Run value as a string through the registry helpers; writing fails when the
 * Run key is absent.
 */
#include "common/runentry.h"

#include "common/registry.h"

namespace common {

std::string ReadRunEntry(platform::Registry& registry) { return RegReadString(registry, kRunKey, kRunValueName); }

bool WriteRunEntry(platform::Registry& registry, std::string_view command) {
  return RegWriteValue(registry, kRunKey, kRunValueName, command, platform::RegType::String) == kRegSuccess;
}

}  // namespace common
