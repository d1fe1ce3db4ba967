#include "datatool/installcommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "common/atomicfile.h"
#include "common/installation.h"
#include "datatool/sourcedocument.h"
#include "platform/qt/iniregistry.h"

namespace datatool {
namespace {

QString ResourceText(const QString& name) {
  QFile file(":/desktop/" + name);
  if (!file.open(QIODevice::ReadOnly)) throw SourceError(name.toStdString() + " : ressource absente du programme");
  return QString::fromUtf8(file.readAll());
}

void WriteTextFile(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  common::WriteFileAtomically(QFile::encodeName(path).toStdString(), text.toStdString());
}

// The same files as the package installs, but the desktop entry names this
// viewer by its full path, since a build folder is not on the PATH.
void RegisterFavoriteType(const std::filesystem::path& viewer) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  WriteTextFile(data + "/mime/packages/varelo99-favourite.xml", ResourceText("varelo99-favourite.xml"));
  WriteTextFile(data + "/applications/varelo99.desktop",
                ResourceText("varelo99.desktop.in")
                    .replace("@VIEWER@", platform::qt::DesktopExecQuote(QString::fromStdString(viewer.string()))));
  WriteTextFile(data + "/icons/hicolor/scalable/apps/varelo99.svg", ResourceText("varelo99.svg"));
  // The desktop databases are refreshed when their tools are present; without
  // them the files above still take effect at the next session.
  for (const auto& [tool, folder] : {std::pair{"update-mime-database", "/mime"},
                                     std::pair{"update-desktop-database", "/applications"}})
    if (!QStandardPaths::findExecutable(tool).isEmpty())
      QProcess::execute(tool, {data + folder});
}

}  // namespace

void InstallEncyclopedia(const std::filesystem::path& out, const std::filesystem::path& viewer,
                         platform::SettingsStore& settings) {
  const auto root = std::filesystem::absolute(out).lexically_normal();
  if (!common::HoldsEncyclopedia(root))
    throw SourceError((root / "data").string() + " : aucune encyclopédie construite ici");
  if (!common::RecordInstallation(settings, root)) throw SourceError("les réglages n'ont pas pu être enregistrés");
  RegisterFavoriteType(viewer);
}

}  // namespace datatool
