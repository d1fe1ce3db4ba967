#pragma once
#include <QSettings>
#include <map>
#include <memory>
#include <string>

#include "platform/settingsstore.h"

namespace platform::qt {

// One INI file per application, one group per section.
class IniSettingsStore : public SettingsStore {
 public:
  IniSettingsStore();
  ~IniSettingsStore() override;
  std::string Read(std::string_view app, std::string_view section,
                   std::string_view name) const override;
  bool Write(std::string_view app, std::string_view section, std::string_view name,
             std::string_view value) override;
  bool Remove(std::string_view app, std::string_view section, std::string_view name) override;
  bool Sync() override;

 private:
  QSettings& FileOf(std::string_view app) const;
  mutable std::map<std::string, std::unique_ptr<QSettings>, std::less<>> files_;
};

// The settings key of a value: "section/name".
QString SettingsKey(std::string_view section, std::string_view name);

// Text of a stored value; an unquoted list written by hand reads back joined.
std::string SettingsText(const QVariant& value);

}  // namespace platform::qt
