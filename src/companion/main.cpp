// tdh [--date YYYY-MM-DD] [--tab N] [--k K] [--print]: the day-in-history
// companion. Without --print it opens its window; closing it ends the program.
#include <QApplication>
#include <QDate>
#include <iostream>
#include <random>

#include "common/settings.h"
#include "companion/commandline.h"
#include "companion/companionsettings.h"
#include "companion/forms/formtdh.h"
#include "companion/tdhstrings.h"
#include "platform/qt/firstpaint.h"
#include "platform/qt/iniregistry.h"
#include "platform/qt/inisettingsstore.h"

namespace {

// Entry point of the tdh program. main parses the arguments and, on failure, prints usage and
// exits with 64. With --print, Print opens the file under a QCoreApplication and writes the three
// lines to standard output, or the fault to standard error with exit code 1. Otherwise main builds
// FormTDH with today's date or --date, the options, the default hand-over folder, its own path and
// DesktopOpen, then runs the event loop.
companion::CalendarDate Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

// Print shows a single day, so one draw from random_device is enough here. The window keeps its
// own seeded generator instead.
int RandomK() {
  std::random_device device;
  return std::uniform_int_distribution<int>(0, companion::kWordings - 1)(device);
}

int Print(const companion::TdhCommandLine& line, const companion::CalendarDate& today) {
  platform::qt::IniSettingsStore settings;
  companion::DayInHistory days(settings);
  if (!days.Fault().empty()) {
    std::cerr << "tdh : " << days.Fault() << '\n';
    return 1;
  }
  // The tab follows the same rule as the window: --tab, else the stored tab through StartTab.
  const int tab = line.tab.value_or(companion::StartTab(common::GetSetting(settings, companion::kTdhTabSetting)));
  std::cout << companion::PrintedDay(days.Show(today, tab, line.k.value_or(RandomK())));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto line = companion::ParseTdhCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line) {
    std::cerr << "usage : tdh [--date AAAA-MM-JJ] [--tab 1..4] [--k 0..4] [--print]\n";
    return 64;
  }
  if (line->print) {
    // Printing creates only a QCoreApplication, so it runs without a window.
    QCoreApplication qt(argc, argv);
    return Print(*line, line->date.value_or(Today()));
  }
  QApplication qt(argc, argv);
  platform::qt::IniSettingsStore settings;
  platform::qt::IniRegistry registry;
  companion::FormTDH form(settings, registry,
                          {line->date.value_or(Today()), line->tab, line->k, companion::DefaultHandOverFolder(),
                           QCoreApplication::applicationFilePath(),
                           companion::DesktopOpen});
  form.show();
  // When this environment variable is set, the program quits after the form's first paint.
  if (qEnvironmentVariableIsSet("VARELO99_EXIT_AFTER_FIRST_PAINT")) platform::qt::ExitAfterFirstPaint(form);
  return QApplication::exec();
}
