#pragma once
// Per-user registry values below the current user's root, addressed by key path
// ("Software\...\Run") and value name. Data is kept as the raw bytes a value holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RegType : std::uint32_t { String = 1, Dword = 4 };

struct RegValue {
  std::uint32_t type = 0;  // a RegType code, or any other code a foreign writer used
  std::string data;        // strings include their terminating NUL; a DWORD is 4 bytes LE
};

class Registry {
 public:
  virtual ~Registry() = default;
  virtual bool KeyExists(std::string_view keyPath) const = 0;
  virtual std::optional<RegValue> Query(std::string_view keyPath, std::string_view name) const = 0;
  virtual bool Set(std::string_view keyPath, std::string_view name, const RegValue& value) = 0;
};

}  // namespace platform
