#include "datatool/installcommand.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "common/atomicfile.h"
#include "common/settings.h"
#include "datatool/sourcedocument.h"
#include "platform/qt/iniregistry.h"

namespace datatool {
namespace {

constexpr const char* kMimeType = "application/x-varelo99-favourite";

void WriteTextFile(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  common::WriteFileAtomically(path.toStdString(), text.toStdString());
}

void RegisterFavoriteType(const std::filesystem::path& viewer) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // A favourite under another name is still known by its magic, in either case.
  WriteTextFile(data + "/mime/packages/varelo99-favourite.xml",
                QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                        "  <mime-type type=\"%1\">\n"
                        "    <comment>Favori de Savoria 1999</comment>\n"
                        "    <glob pattern=\"*.dbl\"/>\n"
                        "    <magic priority=\"60\">\n"
                        "      <match type=\"string\" offset=\"0\" value=\"[KORMAGIC]\"/>\n"
                        "      <match type=\"string\" offset=\"0\" value=\"[kormagic]\"/>\n"
                        "    </magic>\n"
                        "  </mime-type>\n"
                        "</mime-info>\n").arg(kMimeType));
  WriteTextFile(data + "/applications/varelo99.desktop",
                QString("[Desktop Entry]\nType=Application\nName=Savoria 1999\n"
                        "Comment=Encyclopédie multimédia\n"
                        "Exec=%1 -nostart %f\nMimeType=%2;\nCategories=Education;\n")
                    .arg(platform::qt::DesktopExecQuote(QString::fromStdString(viewer.string())), kMimeType));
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
  if (!std::filesystem::exists(root / "data" / "varelo99.qdb"))
    throw SourceError((root / "data").string() + " : aucune encyclopédie construite ici");
  bool ok = common::SaveSetting(settings, "InstallPath", common::WithTrailingSeparator((root / "data").string()));
  const auto old = common::RegisteredCdDrives(settings);
  for (std::size_t n = 1; n <= old.size(); ++n)
    ok = settings.Remove(common::kAppName, common::kCdDrivesSection, std::to_string(n)) && ok;
  ok = settings.Write(common::kAppName, common::kCdDrivesSection, "1", (root / "cd1").string()) && ok;
  ok = settings.Write(common::kAppName, common::kCdDrivesSection, "2", (root / "cd2").string()) && ok;
  if (!ok || !settings.Sync()) throw SourceError("les réglages n'ont pas pu être enregistrés");
  RegisterFavoriteType(viewer);
}

}  // namespace datatool
