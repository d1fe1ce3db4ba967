/*
 * Keeps registry values as text in the application's INI settings file, one group per key path
 * below "Registry", written with EncodeRegValue and read back with DecodeRegValue. Set only writes
 * into a key that KeyExists accepts: one of the two shell keys, or a key that already holds a
 * value. Set therefore cannot create a new key. Each successful Set syncs the file at once, and
 * the destructor syncs it again. The "VARELO" run value first rewrites or removes the autostart
 * desktop entry, and it is stored only when that succeeds.
 */
#include "platform/qt/iniregistry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "common/registry.h"
#include "platform/qt/settingsfile.h"

namespace platform::qt {
namespace {

// Backslashes become slashes so that QSettings nests the key path as groups, e.g. "Software\A\Run"
// becomes "Registry/Software/A/Run".
QString GroupOf(std::string_view keyPath) {
  QString path = QString::fromUtf8(keyPath.data(), static_cast<qsizetype>(keyPath.size()));
  return "Registry/" + path.replace('\\', '/');
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Drops the single trailing NUL that RegValue strings carry, e.g. "abc\0" gives "abc"; text
// without one is returned as it is.
std::string StringData(const RegValue& value) {
  std::string text = value.data;
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

QString AutostartPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/autostart/tdh.desktop";
}

// An empty command removes the entry and counts as success when there was none. Otherwise the
// entry goes through QSaveFile, so the old file is replaced only when commit succeeds.
bool UpdateAutostart(const std::string& command) {
  const QString path = AutostartPath();
  if (command.empty()) return !QFile::exists(path) || QFile::remove(path);
  // The result is not checked; a folder that cannot be made shows up as the open failing.
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString entry = "[Desktop Entry]\nType=Application\nName=tdh\n"
                        "Comment=Un événement de l'histoire pour la date du jour\n"
                        "Exec=" + DesktopExecQuote(QString::fromStdString(command)) + "\n";
  file.write(entry.toUtf8());
  return file.commit();
}

}  // namespace

QString DesktopExecQuote(const QString& path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return '"' + quoted + '"';
}

QString EncodeRegValue(const RegValue& value) {
  if (value.type == static_cast<std::uint32_t>(RegType::String))
    return "sz:" + QString::fromStdString(StringData(value));
  if (value.type == static_cast<std::uint32_t>(RegType::Dword) && value.data.size() == 4) {
    std::uint32_t n = 0;
    // Walking from byte 3 down shifts earlier bytes up, so byte 0 ends lowest (little-endian):
    // bytes 2a 00 00 00 give 0x2a, stored as "dword:0000002a".
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
    return QString("dword:%1").arg(n, 8, 16, QChar('0'));
  }
  // Any other type, including a DWORD whose data is not exactly 4 bytes, keeps its type code in
  // decimal and its raw bytes as hex.
  return QString("hex(%1):").arg(value.type) +
         QString::fromLatin1(QByteArray::fromStdString(value.data).toHex());
}

// Reverses EncodeRegValue: "sz:" text gets its NUL terminator back, and a DWORD is written back as
// 4 little-endian bytes. An unknown prefix or a number that does not parse gives nullopt.
std::optional<RegValue> DecodeRegValue(const QString& text) {
  RegValue value;
  if (text.startsWith("sz:")) {
    value.type = static_cast<std::uint32_t>(RegType::String);
    value.data = text.mid(3).toStdString() + '\0';
    return value;
  }
  if (text.startsWith("dword:")) {
    bool ok = false;
    const std::uint32_t n = text.mid(6).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    value.type = static_cast<std::uint32_t>(RegType::Dword);
    for (int i = 0; i < 4; ++i) value.data += static_cast<char>((n >> (8 * i)) & 0xFF);
    return value;
  }
  const auto close = text.indexOf("):");
  if (!text.startsWith("hex(") || close < 0) return std::nullopt;
  bool ok = false;
  // The type is read as decimal, as EncodeRegValue wrote it, e.g. "hex(3):0102" gives type 3 with
  // bytes 01 02.
  value.type = text.mid(4, close - 4).toUInt(&ok);
  if (!ok) return std::nullopt;
  value.data = QByteArray::fromHex(text.mid(close + 2).toLatin1()).toStdString();
  return value;
}

IniRegistry::IniRegistry() : file_(OpenSettingsFile("Varelo99")) {}

IniRegistry::~IniRegistry() { SyncSettingsFile(*file_); }

bool IniRegistry::KeyExists(std::string_view keyPath) const {
  // The shell keys exist on every system; other keys once a value was stored in them.
  if (keyPath == common::kShellFoldersKey || keyPath == common::kRunKey) return true;
  // childKeys lists only values directly in this group, so a key that holds nothing but subkeys
  // counts as missing.
  file_->beginGroup(GroupOf(keyPath));
  const bool exists = !file_->childKeys().isEmpty();
  file_->endGroup();
  return exists;
}

std::optional<RegValue> IniRegistry::Query(std::string_view keyPath, std::string_view name) const {
  const QString key = GroupOf(keyPath) + '/' + FromView(name);
  // A stored value takes precedence over the Favorites default; stored text that fails to decode
  // gives nullopt rather than the default.
  if (file_->contains(key)) return DecodeRegValue(file_->value(key).toString());
  if (keyPath == common::kShellFoldersKey && name == "Favorites") {
    // The user's data folder may not exist yet on a new account; without it
    // the favourites would fall back to the installed, read-only data folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(data);
    return RegValue{static_cast<std::uint32_t>(RegType::String), data.toStdString() + '\0'};
  }
  return std::nullopt;
}

bool IniRegistry::Set(std::string_view keyPath, std::string_view name, const RegValue& value) {
  // Fails without writing when the key is unknown or the file is read-only.
  if (!KeyExists(keyPath) || !file_->isWritable()) return false;
  // The autostart entry is updated before the value is stored, so a failed update leaves the
  // stored value unchanged; a value that is not a string removes the entry.
  if (keyPath == common::kRunKey && name == "VARELO" &&
      !UpdateAutostart(value.type == static_cast<std::uint32_t>(RegType::String) ? StringData(value) : ""))
    return false;
  file_->setValue(GroupOf(keyPath) + '/' + FromView(name), EncodeRegValue(value));
  // The value is already set in memory, even when this sync reports a failure.
  return SyncSettingsFile(*file_);
}

}  // namespace platform::qt
