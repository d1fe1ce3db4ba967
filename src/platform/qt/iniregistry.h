#pragma once
#include <QSettings>
#include <memory>

#include "platform/registry.h"

namespace platform::qt {

// Registry values kept in the user's settings file under the group "Registry",
// one subgroup per key path. Two values talk to the desktop: the "Favorites"
// shell folder answers the XDG data folder unless the user set one, and the
// "VARELO" run value writes or removes the companion's XDG autostart entry.
class IniRegistry : public Registry {
 public:
  IniRegistry();
  ~IniRegistry() override;
  bool KeyExists(std::string_view keyPath) const override;
  std::optional<RegValue> Query(std::string_view keyPath, std::string_view name) const override;
  bool Set(std::string_view keyPath, std::string_view name, const RegValue& value) override;

 private:
  std::unique_ptr<QSettings> file_;
};

// Stored text of a value: "sz:TEXT", "dword:0000002a" or "hex(TYPE):BYTES".
QString EncodeRegValue(const RegValue& value);
std::optional<RegValue> DecodeRegValue(const QString& text);

// Desktop-entry form of a command path: quoted, with the reserved characters escaped.
QString DesktopExecQuote(const QString& path);

}  // namespace platform::qt
