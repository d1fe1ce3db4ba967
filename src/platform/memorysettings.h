#pragma once
// Settings store and registry held in memory, for tests and for runs that must
// not touch the user's files.
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/registry.h"
#include "platform/settingsstore.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
 public:
  std::string Read(std::string_view app, std::string_view section,
                   std::string_view name) const override;
  bool Write(std::string_view app, std::string_view section, std::string_view name,
             std::string_view value) override;
  bool Remove(std::string_view app, std::string_view section, std::string_view name) override;
  bool Sync() override { return true; }

  // Simulates a store that refuses writes of one value name.
  void FailWritesOf(std::string name) { failing_.insert(std::move(name)); }
  bool Contains(std::string_view app, std::string_view section, std::string_view name) const;

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  std::map<Key, std::string> values_;
  std::set<std::string, std::less<>> failing_;
};

class MemoryRegistry : public Registry {
 public:
  void AddKey(std::string keyPath) { keys_.insert(std::move(keyPath)); }
  bool KeyExists(std::string_view keyPath) const override;
  std::optional<RegValue> Query(std::string_view keyPath, std::string_view name) const override;
  bool Set(std::string_view keyPath, std::string_view name, const RegValue& value) override;

 private:
  std::set<std::string, std::less<>> keys_;
  std::map<std::pair<std::string, std::string>, RegValue> values_;
};

}  // namespace platform
