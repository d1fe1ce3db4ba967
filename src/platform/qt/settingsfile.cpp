#include "platform/qt/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace platform::qt {
namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void CreatePrivateFile(const QString& path) {
  // Created here with 0600 so that the atomic rewrites of QSettings, which keep
  // the mode of the file they replace, never expose it to other users.
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsFile(const QString& app) {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + app;
  QDir().mkpath(folder);
  QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner);
  const QString path = folder + '/' + app + ".ini";
  CreatePrivateFile(path);
  auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  settings->setAtomicSyncRequired(true);
  return settings;
}

bool SyncSettingsFile(QSettings& settings) {
  settings.sync();
  if (settings.status() != QSettings::NoError) return false;
  QFile::setPermissions(settings.fileName(), kOwnerOnly);
  return true;
}

}  // namespace platform::qt
