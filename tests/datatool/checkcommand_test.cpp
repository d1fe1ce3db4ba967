// `check` over an installation: the day-in-history file and the converter's
// table, with the sample's documents to link to.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "companion/tdhfile.h"
#include "datatool/checkcommand.h"
#include "support/tempfolder.h"
#include "tools/unitfile.h"

namespace datatool {
namespace {

// Copies the sample's two data files so documents can be looked up. Starts from an all-empty day
// file plus the Bastille entry, with a unit table whose factors are valid.
class CheckCommandTest : public ::testing::Test {
 protected:
  CheckCommandTest() {
    for (const char* name : {"varelo99.qdb", "varelo99.iqv"})
      std::filesystem::copy_file(std::filesystem::path(SAMPLE_OUT) / "data" / name, folder.path() / name);
    records[companion::TdhRecordNumber(3, 7, 14) - 1] = {"Prise de la Bastille.", 1789, 1007};
    tools::WriteUnitFile(folder.slash() + tools::kUnitFile,
                         {{"Longueur", 3}, {"*", 0}, {"m\xe8tre", 1}, {"toise", 1.949036}, {"*", 0}});
  }

  // Rewrites the day file from the current records on every call, so tests can edit records
  // between checks. Both streams are cleared and the exit status returned.
  int Check() {
    companion::WriteTdhFile(folder.slash() + companion::kTdhFile, records);
    out.str("");
    err.str("");
    return RunCheckCommand(folder.slash(), out, err);
  }

  testsupport::TempFolder folder;
  std::vector<companion::TdhEntry> records = std::vector<companion::TdhEntry>(companion::kTdhRecordCount);
  std::ostringstream out, err;
};

// Each field has 366 real days, 29 February included. Field 3 holds only the Bastille, leaving 365
// empty; the images field has none, so 366.
TEST_F(CheckCommandTest, MissingDaysAreWarningsNotFaults) {
  EXPECT_EQ(Check(), 0) << err.str();
  EXPECT_NE(out.str().find("Histoire : 365 jour(s) sans événement"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Images : 366 jour(s)"), std::string::npos);
}

// Each case plants one bad record, expects exit 1 with its message, then restores it so the next
// case sees only its own fault. 30 February has a record slot but is no date.
TEST_F(CheckCommandTest, FindsWhatTheProgramsWouldStumbleOver) {
  const struct {
    int record;
    companion::TdhEntry entry;
    const char* says;
  } cases[] = {
      {companion::TdhRecordNumber(0, 1, 1), {"x", 1900, 999999}, "document 999999"},
      {companion::TdhRecordNumber(0, 1, 2), {"x", 0, 0}, "année 0"},
      {companion::TdhRecordNumber(0, 2, 30), {"x", 1900, 0}, "date impossible"},
  };
  for (const auto& c : cases) {
    auto saved = records[static_cast<std::size_t>(c.record - 1)];
    records[static_cast<std::size_t>(c.record - 1)] = c.entry;
    EXPECT_EQ(Check(), 1) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    records[static_cast<std::size_t>(c.record - 1)] = saved;
  }
  // One record fewer makes the file short, reported as a byte count.
  records.pop_back();
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("octets au lieu de"), std::string::npos);
  // The full file is put back before testing a zero factor in the unit table.
  records.emplace_back();
  tools::WriteUnitFile(folder.slash() + tools::kUnitFile, {{"Longueur", 3}, {"*", 0}, {"m\xe8tre", 0}, {"*", 0}});
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(err.str().find("facteur invalide pour mètre"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace datatool
