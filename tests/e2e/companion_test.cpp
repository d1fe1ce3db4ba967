// The companion beside a running viewer: it shows the event of the injected
// day and its "Afficher l'article" reaches the viewer through the desktop,
// as a favourite file opened by the desktop's handler for ".dbl".
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/handoverserver.h"
#include "common/settings.h"
#include "companion/companionsettings.h"
#include "companion/forms/formtdh.h"
#include "e2e/reader.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

constexpr std::int32_t kParis = 4004;
constexpr int kWaitMs = 15000;

TEST(Companion, ShowsTheDaysEventAndOpensItsArticleInTheRunningViewer) {
  // The hand-over runs through the desktop's open command, so the test is skipped without gio.
  if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio is not installed";
  testsupport::TempFolder runtime{"runtime"}, data{"tdhdata"};
  // The runtime folder is set before the viewer starts and the server listens, and is unset again
  // at the end.
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  Reader reader;
  ASSERT_TRUE(reader.Start(QSize(1000, 860)));
  // Each hand-over message is passed to the application's Execute and its answer is returned.
  app::HandOverServer server([&reader](const app::HandOverMessage& message) { return reader.App().Execute(message); });
  ASSERT_TRUE(server.Listen(app::HandOverServer::DefaultPath()));

  // The desktop learns the ".dbl" type and the viewer's entry from the installation.
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  // The old value is kept for restoring; the new one puts XDG_DATA_HOME first so the type and
  // entry that the data tool installs are found.
  const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
  setenv("XDG_DATA_DIRS", (dataHome + ":/usr/share").toLocal8Bit().constData(), 1);
  QProcess install;
  // The data tool installs the sample's output; it must end within 15 s with exit code 0.
  install.start(DATATOOL, {"install", SAMPLE_OUT});
  ASSERT_TRUE(install.waitForFinished(kWaitMs));
  ASSERT_EQ(install.exitCode(), 0);

  // The file holds kTdhRecordCount records, and only one of them is filled; TdhRecordNumber counts
  // from 1, hence the minus one.
  std::vector<companion::TdhEntry> records(companion::kTdhRecordCount);
  // The text is CP1252 bytes, with the year 1821 and the Paris article as its target.
  records[companion::TdhRecordNumber(3, 5, 14) - 1] = {"Fondation de la Soci\xe9t\xe9 de g\xe9ographie de Paris.", 1821,
                                                       kParis};
  companion::WriteTdhFile(data.slash() + companion::kTdhFile, records);
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  common::SaveSetting(settings, companion::kInstallPathSetting, data.path().string());
  // The companion is given the day 14 May 1998, so the day's event is the record written above.
  companion::FormTDH tdh(settings, registry,
                         {{1998, 5, 14}, 4, 1, QString::fromStdString(runtime.path()), "/opt/savoria/tdh",
                          companion::DesktopOpen});
  tdh.show();
  EXPECT_EQ(tdh.findChild<QLabel*>("logo")->text(), "Ephéméride du 14 mai 1998");
  // The years are counted from the injected day: 1998 - 1821 = 177.
  EXPECT_EQ(tdh.findChild<QLabel*>("Schlag")->text(),
            "Cet événement se produisit le 14 mai 1821, il y a 177 ans déjà :\r\n\r\n"
            "Fondation de la Société de géographie de Paris.");
  // The button sends the article through the desktop, so the viewer is polled for up to kWaitMs
  // until it shows Paris.
  tdh.findChild<QPushButton*>("Nachschlag")->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return reader.CurrentIdent() == kParis; }, kWaitMs));
  // A null value means the variable was unset before, so it is unset again rather than set empty.
  if (dataDirs.isNull()) unsetenv("XDG_DATA_DIRS");
  else setenv("XDG_DATA_DIRS", dataDirs.constData(), 1);
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace e2e
