// varelo99: the encyclopedia viewer.
#include <QApplication>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "platform/qt/firstpaintprobe.h"
#include "platform/qt/iniregistry.h"
#include "platform/qt/inisettingsstore.h"
#include "platform/qt/qtcddrives.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Varelo99");
  platform::qt::IniSettingsStore settings;
  platform::qt::IniRegistry registry;
  platform::qt::QtCdDrives drives(settings);
  app::Application application(settings, registry, drives);
  if (!application.Main(QApplication::arguments())) return 1;
  if (qEnvironmentVariableIsSet("VARELO99_EXIT_AFTER_FIRST_PAINT"))
    platform::qt::ExitAfterFirstPaint(*application.MainWindow()->Surface());
  return QApplication::exec();
}
