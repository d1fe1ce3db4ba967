/*
 * Keeps each application's settings in its own INI file, opened on first use by FileOf and cached
 * in files_ for the life of the store. Values are addressed by "section/name". Write and Remove
 * change the cached QSettings, and Sync flushes every file opened so far; the destructor calls
 * Sync.
 */
#include "platform/qt/inisettingsstore.h"

#include <QStringList>

#include "platform/qt/settingsfile.h"

namespace platform::qt {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString SettingsKey(std::string_view section, std::string_view name) {
  return ToQString(section) + '/' + ToQString(name);
}

// QSettings reads an unquoted comma-separated value as a list, so it is joined back, e.g. a,b
// reads as "a, b"; a missing value gives an empty string.
std::string SettingsText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

IniSettingsStore::IniSettingsStore() = default;

IniSettingsStore::~IniSettingsStore() { Sync(); }

// Const, yet it adds to the mutable cache; std::less<> lets the string_view be looked up without
// building a string first.
QSettings& IniSettingsStore::FileOf(std::string_view app) const {
  auto it = files_.find(app);
  if (it == files_.end()) it = files_.emplace(std::string(app), OpenSettingsFile(ToQString(app))).first;
  return *it->second;
}

std::string IniSettingsStore::Read(std::string_view app, std::string_view section,
                                   std::string_view name) const {
  return SettingsText(FileOf(app).value(SettingsKey(section, name)));
}

bool IniSettingsStore::Write(std::string_view app, std::string_view section,
                             std::string_view name, std::string_view value) {
  QSettings& file = FileOf(app);
  // A read-only file refuses the write and changes nothing.
  if (!file.isWritable()) return false;
  file.setValue(SettingsKey(section, name), ToQString(value));
  return true;
}

bool IniSettingsStore::Remove(std::string_view app, std::string_view section,
                              std::string_view name) {
  QSettings& file = FileOf(app);
  if (!file.isWritable()) return false;
  file.remove(SettingsKey(section, name));
  return true;
}

bool IniSettingsStore::Sync() {
  bool ok = true;
  // The sync comes before && so that every file is synced even after one has failed.
  for (auto& [app, file] : files_) ok = SyncSettingsFile(*file) && ok;
  return ok;
}

}  // namespace platform::qt
