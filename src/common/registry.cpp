/*
 * Wraps a platform::Registry with numeric status codes. RegOpenKey only checks that the key exists
 * and records the registry and path in a RegKey, which the query and set calls then use. Strings
 * are stored with one trailing NUL, and 32-bit values as four little-endian bytes. The two
 * one-shot helpers open the key and then read or write.
 */
#include "common/registry.h"

#include <cstdint>

#include "common/numbers.h"

namespace common {

// On a missing key, `key` is left unchanged, so callers must not use it after a false return.
bool RegOpenKey(platform::Registry& registry, std::string_view keyPath, RegKey& key) {
  if (!registry.KeyExists(keyPath)) return false;
  key.registry = &registry;
  key.path = std::string(keyPath);
  return true;
}

long RegQueryValue(const RegKey& key, std::string_view name, std::string& value) {
  value.clear();
  const auto stored = key.registry->Query(key.path, name);
  if (!stored) return kRegNotFound;
  if (stored->type == static_cast<std::uint32_t>(platform::RegType::String)) {
    // The size counts the terminating NUL; a foreign writer may have left it out.
    const std::string& data = stored->data;
    // Only one trailing NUL is dropped: "abc\0" gives "abc", and "abc\0\0" gives "abc\0".
    value = data.empty() || data.back() != '\0' ? data : data.substr(0, data.size() - 1);
    return kRegSuccess;
  }
  if (stored->type == static_cast<std::uint32_t>(platform::RegType::Dword)) {
    // A 32-bit value of any other size is reported as not found.
    if (stored->data.size() != 4) return kRegNotFound;
    std::uint32_t number = 0;
    // Little-endian: the bytes 2A 00 00 00 give 42, and because the result is read as signed, FF
    // FF FF FF gives "-1".
    for (int i = 3; i >= 0; --i)
      number = (number << 8) | static_cast<unsigned char>(stored->data[static_cast<std::size_t>(i)]);
    value = std::to_string(static_cast<std::int32_t>(number));
    return kRegSuccess;
  }
  return kRegOtherType;
}

long RegSetValue(const RegKey& key, std::string_view name, platform::RegType type,
                 std::string_view value) {
  platform::RegValue stored;
  stored.type = static_cast<std::uint32_t>(type);
  if (type == platform::RegType::String) {
    stored.data = std::string(value);
    stored.data += '\0';
  } else {
    // Any type but String is written as four bytes. The parsed number is cut to its low 32 bits,
    // so "-1" stores FF FF FF FF.
    const auto number = static_cast<std::uint32_t>(ReadNumber(value));
    for (int i = 0; i < 4; ++i) stored.data += static_cast<char>((number >> (8 * i)) & 0xFF);
  }
  return key.registry->Set(key.path, name, stored) ? kRegSuccess : kRegWriteFault;
}

std::string RegReadString(platform::Registry& registry, std::string_view keyPath,
                          std::string_view name) {
  RegKey key;
  if (!RegOpenKey(registry, keyPath, key)) return {};
  std::string value;
  // The status is ignored. The query cleared `value`, so any failure returns the empty string.
  RegQueryValue(key, name, value);
  return value;
}

long RegWriteValue(platform::Registry& registry, std::string_view keyPath, std::string_view name,
                   std::string_view value, platform::RegType type) {
  RegKey key;
  // A missing key gives kRegNotFound, and no key is created.
  if (!RegOpenKey(registry, keyPath, key)) return kRegNotFound;
  return RegSetValue(key, name, type, value);
}

}  // namespace common
