/*
 * Checks ProgramRunner::RunAndWait with small shell scripts. A program that is missing or cannot
 * be started returns false at once. While a program runs, the parent window is disabled and
 * Waiting is emitted, and arguments reach the program unchanged. The user can end a program
 * through a visible StopWaiting button, after which its process no longer exists. In each case the
 * window is enabled again when RunAndWait returns.
 */
#include "activities/programrunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <filesystem>

#include "support/tempfolder.h"

namespace activities {
namespace {

namespace fs = std::filesystem;

QString Script(const testsupport::TempFolder& folder, const std::string& name, const std::string& body) {
  const fs::path file = folder.path() / name;
  testsupport::WriteFile(file, "#!/bin/sh\n" + body + "\n");
  // Gives the owner read, write and execute and nothing else, so the script can be started.
  fs::permissions(file, fs::perms::owner_all);
  return QString::fromStdString(file.string());
}

TEST(ProgramRunner, MissingOrUnstartableProgramReturnsAtOnce) {
  testsupport::TempFolder folder;
  // Written without execute permission, so the file exists but cannot be started.
  testsupport::WriteFile(folder.path() / "notexec", "#!/bin/sh\n");
  QWidget window;
  ProgramRunner runner(&window);
  bool waited = false;
  QObject::connect(&runner, &ProgramRunner::Waiting, [&waited] { waited = true; });
  for (const std::string name : {"missing", "notexec"}) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(runner.RunAndWait(QString::fromStdString(folder.slash() + name))) << name;
    EXPECT_LT(clock.elapsed(), 5000) << name;
  }
  // Waiting is never emitted for a program that did not start, and the window is never disabled.
  EXPECT_FALSE(waited);
  EXPECT_TRUE(window.isEnabled());
}

TEST(ProgramRunner, WaitsForTheEndWithTheWindowDisabled) {
  testsupport::TempFolder folder;
  // The 0.3 s sleep keeps the program running long enough for the Waiting slot to look at the
  // window.
  const QString program = Script(folder, "slow", "sleep 0.3; echo \"$1|$2\" > \"" + folder.slash() + "out\"");
  QWidget window;
  ProgramRunner runner(&window);
  bool disabledWhileRunning = false;
  QObject::connect(&runner, &ProgramRunner::Waiting, [&] { disabledWhileRunning = !window.isEnabled(); });
  // Arguments reach the program as they are: no shell splits or expands them.
  EXPECT_TRUE(runner.RunAndWait(program, {"a b", "$HOME"}));
  EXPECT_EQ(testsupport::ReadFile(folder.path() / "out"), "a b|$HOME\n");
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_TRUE(window.isEnabled());
}

TEST(ProgramRunner, UserCanEndAProgramThatNeverEnds) {
  testsupport::TempFolder folder;
  // exec lets sleep take over the shell's process, so the recorded pid is the process that must be
  // ended.
  const QString program = Script(folder, "forever", "echo $$ > \"" + folder.slash() + "pid\"; exec sleep 1000");
  QWidget window;
  ProgramRunner runner(&window);
  QObject::connect(&runner, &ProgramRunner::Waiting, [] {
    // After 300 ms this clicks StopWaiting in whichever visible top-level window holds it.
    QTimer::singleShot(300, [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* stop = top->findChild<QPushButton*>("StopWaiting"); stop && top->isVisible()) stop->click();
    });
  });
  QElapsedTimer clock;
  clock.start();
  // Returns true even though the user stopped the program.
  EXPECT_TRUE(runner.RunAndWait(program));
  EXPECT_LT(clock.elapsed(), 10000);
  const int pid = std::stoi(testsupport::ReadFile(folder.path() / "pid"));
  // kill with signal 0 only checks that the process exists; a nonzero result means it does not.
  EXPECT_NE(::kill(pid, 0), 0);  // the program is gone, not left behind
  EXPECT_TRUE(window.isEnabled());
}

}  // namespace
}  // namespace activities
