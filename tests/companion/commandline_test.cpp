// The companion's command line, the stored tab, and `tdh --print` run as a
// program against an installation of its own.
#include <QProcess>
#include <gtest/gtest.h>

#include "companion/commandline.h"
#include "companion/companionsettings.h"
#include "companion/tdhfile.h"
#include "support/tempfolder.h"

namespace companion {
namespace {

// A --date must be YYYY-MM-DD naming a real day, so 29 February passes in 2024 but not in 2023.
// --tab 4 passes while 0 and 5 are refused, and --k 3 passes while 5 and -1 are refused. An empty
// command line is valid. A switch without its value, an unknown switch or a bare argument refuses
// the whole line.
TEST(TdhCommandLine, AcceptsTheFourSwitchesAndRefusesTheRest) {
  const auto full = ParseTdhCommandLine({"--date", "2024-02-29", "--tab", "4", "--k", "3", "--print"});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->date->Year, 2024);
  EXPECT_EQ(full->date->Month, 2);
  EXPECT_EQ(full->date->Day, 29);
  EXPECT_EQ(full->tab, 4);
  EXPECT_EQ(full->k, 3);
  EXPECT_TRUE(full->print);
  EXPECT_TRUE(ParseTdhCommandLine({}));
  const std::vector<std::vector<std::string>> refused = {
      {"--date", "2023-02-29"}, {"--date", "2024-13-01"}, {"--date", "24-02-01"}, {"--date", "2024/02/01"},
      {"--tab", "0"},           {"--tab", "5"},           {"--k", "5"},         {"--k", "-1"},
      {"--k"},                  {"--jour", "1"},          {"tdh.dbl"},
  };
  for (const auto& args : refused) EXPECT_FALSE(ParseTdhCommandLine(args)) << args[0] << ' ' << args.back();
}

TEST(TdhCommandLine, StoredTabOutsideOneToThreeStartsOnTheFirst) {
  // A decimal point counts, so "2.6" gives 3, while "2,6" stops at the comma and gives 2. Stored
  // values outside 1 to 3, including 4, empty and unreadable text, start on tab 1.
  const std::pair<const char*, int> cases[] = {{" 1", 1}, {" 2", 2}, {"3", 3},   {" 4", 1}, {"", 1},
                                               {"0", 1},  {"-2", 1}, {"2.6", 3}, {"2,6", 2}, {"x", 1}};
  for (const auto& [stored, tab] : cases) EXPECT_EQ(StartTab(stored), tab) << stored;
}

TEST(TdhCommandLine, PrintShowsTheDayWithoutAWindow) {
  // Runs the built program at TDH against a private config folder. Its ini points InstallPath at a
  // data folder whose tdh file holds one event on 17 December, and stores TDHTab " 2".
  testsupport::TempFolder config{"config"}, data{"data"};
  std::vector<TdhEntry> records(kTdhRecordCount);
  // The vector index is one less than the record number TdhRecordNumber gives.
  records[TdhRecordNumber(1, 12, 17) - 1] = {"Premier vol motoris\xe9.", 1903, 0};
  WriteTdhFile(data.slash() + kTdhFile, records);
  testsupport::WriteFile(config.path() / "Varelo99" / "Varelo99.ini",
                         "[Main]\nInstallPath=" + data.path().string() + "\nTDHTab=\" 2\"\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.path().string()));
  // Waits up to 20 seconds and returns the exit code with standard output.
  const auto run = [&](const QStringList& args) {
    QProcess tdh;
    tdh.setProcessEnvironment(environment);
    tdh.start(TDH, args);
    tdh.waitForFinished(20000);
    return std::make_pair(tdh.exitCode(), QString::fromUtf8(tdh.readAllStandardOutput()));
  };
  // With no --tab, the stored " 2" picks the rubric holding the event. 1998 minus 1903 gives 95
  // years, and --k 1 picks the second wording.
  const auto [code, out] = run({"--date", "1998-12-17", "--k", "1", "--print"});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, "Ephéméride du 17 décembre 1998\n"
                 "Cet événement se produisit le 17 décembre 1903, il y a 95 ans déjà :\n"
                 "Premier vol motorisé.\n");
  // Forcing tab 1 finds no event on that day, which shows the run above used the stored tab.
  EXPECT_TRUE(run({"--date", "1998-12-17", "--tab", "1", "--print"}).second.contains("Aucun événement"));
  // An invalid switch value ends the program with exit code 64.
  EXPECT_EQ(run({"--tab", "9", "--print"}).first, 64);
  testsupport::WriteFile(config.path() / "Varelo99" / "Varelo99.ini", "[Main]\n");
  // An ini without InstallPath makes --print exit with 1.
  EXPECT_EQ(run({"--print"}).first, 1);
}

}  // namespace
}  // namespace companion
