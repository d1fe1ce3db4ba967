// varelo99 [-nostart] [FILE.dbl]: the encyclopedia viewer. With a viewer
// already running, FILE goes to it and this process ends.
#include <QApplication>
#include <QFileInfo>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "app/handoverserver.h"
#include "platform/qt/firstpaint.h"
#include "platform/qt/iniregistry.h"
#include "platform/qt/inisettingsstore.h"
#include "platform/qt/qtcddrives.h"

namespace {

// The first argument that is no switch; the desktop passes the file's path.
QString FavouriteArgument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (!arguments[i].startsWith('-')) return QFileInfo(arguments[i]).absoluteFilePath();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Varelo99");
  const QString favourite = FavouriteArgument(QApplication::arguments());
  platform::qt::IniSettingsStore settings;
  platform::qt::IniRegistry registry;
  platform::qt::QtCdDrives drives(settings);
  app::Application application(settings, registry, drives);
  app::HandOverServer server([&application](const app::HandOverMessage& message) { return application.Execute(message); });
  const QString socket = app::HandOverServer::DefaultPath();
  if (!server.Listen(socket) && !favourite.isEmpty())
    return app::HandOver(socket, QString::fromUtf8(app::kSystemTopic.data()), favourite) ? 0 : 1;
  if (!favourite.isEmpty()) application.Execute({std::string(app::kSystemTopic), favourite.toStdString()});
  if (!application.Main(QApplication::arguments())) return 1;
  if (qEnvironmentVariableIsSet("VARELO99_EXIT_AFTER_FIRST_PAINT"))
    platform::qt::ExitAfterFirstPaint(*application.MainWindow()->Surface());
  return QApplication::exec();
}
