#pragma once
// Registry helpers shared by both programs. Keys are never created here: a key
// that does not exist makes reads empty and writes fail.
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace common {

inline constexpr long kRegSuccess = 0;
inline constexpr long kRegNotFound = 2;     // missing key or value
inline constexpr long kRegWriteFault = 29;  // the store refused the write
inline constexpr long kRegOtherType = -1;   // neither a string nor a 32-bit value

inline constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

struct RegKey {
  platform::Registry* registry = nullptr;
  std::string path;
};

// Opens an existing key; false when it does not exist.
bool RegOpenKey(platform::Registry& registry, std::string_view keyPath, RegKey& key);

// Reads a string value (without its terminating NUL) or a 32-bit value (as its
// decimal text) of an open key. On failure `value` is left empty.
long RegQueryValue(const RegKey& key, std::string_view name, std::string& value);

// Writes a string (stored with one terminating NUL) or a 32-bit value (`value`
// read as a number).
long RegSetValue(const RegKey& key, std::string_view name, platform::RegType type,
                 std::string_view value);

// Opens the key, reads the value, closes the key; empty when anything fails.
std::string RegReadString(platform::Registry& registry, std::string_view keyPath,
                          std::string_view name);

long RegWriteValue(platform::Registry& registry, std::string_view keyPath, std::string_view name,
                   std::string_view value, platform::RegType type);

}  // namespace common
