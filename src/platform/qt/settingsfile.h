#pragma once
// The per-user INI file of an application under $XDG_CONFIG_HOME, readable by
// its owner only.
#include <QSettings>
#include <QString>
#include <memory>

namespace platform::qt {

// Opens (and on first use creates, mode 0600) "<config>/<app>/<app>.ini".
std::unique_ptr<QSettings> OpenSettingsFile(const QString& app);

// Flushes the file atomically and keeps its mode at 0600; false on failure.
bool SyncSettingsFile(QSettings& settings);

}  // namespace platform::qt
