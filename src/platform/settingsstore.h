#pragma once
// The per-user settings store: text values by application, section and name.
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // A missing value reads as the empty text.
  virtual std::string Read(std::string_view app, std::string_view section,
                           std::string_view name) const = 0;
  // False when the value could not be stored; the caller skips only that value.
  virtual bool Write(std::string_view app, std::string_view section, std::string_view name,
                     std::string_view value) = 0;
  // Removing a missing value succeeds.
  virtual bool Remove(std::string_view app, std::string_view section, std::string_view name) = 0;
  // Makes every write durable; false when the store could not be written.
  virtual bool Sync() = 0;
};

}  // namespace platform
