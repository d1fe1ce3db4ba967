/*
 * Keeps settings and registry values in ordered maps in memory, keyed by app, section and name or
 * by key path and name. Read gives an empty string for a missing value. Write refuses any value
 * name registered with FailWritesOf. Set refuses a key path not first added with AddKey.
 */
#include "platform/memorysettings.h"

namespace platform {

std::string MemorySettingsStore::Read(std::string_view app, std::string_view section,
                                      std::string_view name) const {
  const auto it = values_.find(Key(app, section, name));
  return it == values_.end() ? std::string() : it->second;
}

bool MemorySettingsStore::Write(std::string_view app, std::string_view section,
                                std::string_view name, std::string_view value) {
  // Matched on the value name alone, so the refusal holds in every app and section.
  if (failing_.count(name)) return false;
  values_[Key(app, section, name)] = std::string(value);
  return true;
}

bool MemorySettingsStore::Remove(std::string_view app, std::string_view section,
                                 std::string_view name) {
  // Reports success even when nothing was stored under the key.
  values_.erase(Key(app, section, name));
  return true;
}

bool MemorySettingsStore::Contains(std::string_view app, std::string_view section,
                                   std::string_view name) const {
  return values_.count(Key(app, section, name)) != 0;
}

bool MemoryRegistry::KeyExists(std::string_view keyPath) const {
  return keys_.find(keyPath) != keys_.end();
}

std::optional<RegValue> MemoryRegistry::Query(std::string_view keyPath,
                                              std::string_view name) const {
  const auto it = values_.find({std::string(keyPath), std::string(name)});
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryRegistry::Set(std::string_view keyPath, std::string_view name, const RegValue& value) {
  // No key is ever created here: a value under a key path that AddKey never named is dropped, and
  // false is returned.
  if (!KeyExists(keyPath)) return false;
  values_[{std::string(keyPath), std::string(name)}] = value;
  return true;
}

}  // namespace platform
