// A favourite opened on the desktop, the way a file manager opens it: through
// the installed MIME type and desktop entry, a second viewer starts, hands the
// file to the one running and ends; the running one shows the document.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/handoverserver.h"
#include "common/favouritefile.h"
#include "e2e/reader.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

constexpr std::int32_t kParis = 4004;
constexpr int kWaitMs = 15000;

int RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(kWaitMs)) return -1;
  return process.exitCode();
}

// Processes whose command line names `text`.
bool AnyProcessNames(const QString& text) {
  QProcess pgrep;
  pgrep.start("pgrep", {"-f", text});
  pgrep.waitForFinished();
  return pgrep.exitCode() == 0;
}

TEST(DesktopHandOver, AFavouriteOpenedOnTheDesktopShowsInTheRunningViewer) {
  if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio is not installed";
  testsupport::TempFolder runtime{"runtime"}, desktop{"desktop"}, shell{"shell"};
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  Reader reader;
  reader.SetFavorites(shell.path().string());
  ASSERT_TRUE(reader.Start(QSize(1000, 860)));
  app::HandOverServer server([&reader](const app::HandOverMessage& message) { return reader.App().Execute(message); });
  ASSERT_TRUE(server.Listen(app::HandOverServer::DefaultPath()));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString dataHome = environment.value("XDG_DATA_HOME");
  environment.insert("XDG_DATA_DIRS", dataHome + ":/usr/share");
  ASSERT_EQ(RunProgram(DATATOOL, {"install", SAMPLE_OUT}, environment), 0);

  const auto file = desktop.path() / "Paris à voir.dbl";
  common::WriteFavouriteFile(file, {kParis, 1, "vu sur le bureau"});
  const QString path = QString::fromStdString(file.string());
  ASSERT_EQ(RunProgram("gio", {"open", path}, environment), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return reader.CurrentIdent() == kParis; }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !AnyProcessNames(path); }, kWaitMs)) << "the second viewer ended";
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace e2e
