/*
 * Tests the tour-file codec and the store of visit marks. Record builds a record with
 * EncodeTourRecord and then overwrites its 16-bit visited field. ParseTourRecords splits bytes
 * into whole records and sets cutShort when a partial tail is left. ReadTourFile adds the
 * file-system step on top. TourMarks keeps marks per tour number and per two-number stop key in a
 * file, and that file must survive a new instance.
 */
#include "favourites/tourfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "favourites/tourmarks.h"
#include "support/tempfolder.h"

namespace favourites {
namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// The encoder only takes a true or false flag, so this helper writes any 16-bit mark at bytes 34
// and 35, low byte first; -1 becomes FF FF and 256 becomes 00 01.
std::string Record(const std::string& title, std::int32_t ident, std::int16_t visited) {
  std::string record = EncodeTourRecord({title, ident, false});
  record[34] = static_cast<char>(visited & 0xFF);
  record[35] = static_cast<char>((visited >> 8) & 0xFF);
  return record;
}

// A tail shorter than one record never becomes a stop but sets cutShort. With two records plus 20
// bytes there are 2 stops, and 42 bytes alone give 0 stops. Empty input gives no stops and is not
// cut short.
TEST(TourFileTest, RecordsAreReadByTheirFieldsAndATailIsNoStop) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t stops;
    bool cutShort;
  };
  const std::string two = Record("Lascaux", 1001, 0) + Record("Rome antique", 1002, -1);
  const Case cases[] = {{"empty", "", 0, false},
                        {"two whole records", two, 2, false},
                        {"a record cut short", two + std::string(20, 'x'), 2, true},
                        {"less than one record", std::string(42, 'x'), 0, true}};
  for (const Case& c : cases) {
    const TourFile tour = ParseTourRecords(c.bytes);
    EXPECT_EQ(tour.stops.size(), c.stops) << c.what;
    EXPECT_EQ(tour.cutShort, c.cutShort) << c.what;
  }
  const TourFile tour = ParseTourRecords(two);
  // Titles come back blank-padded to 30 characters: "Lascaux" is 7 letters plus 23 blanks.
  EXPECT_EQ(tour.stops[0].title, "Lascaux" + std::string(23, ' '));
  EXPECT_EQ(tour.stops[1].ident, 1002);
  EXPECT_FALSE(tour.stops[0].visited);
  EXPECT_TRUE(tour.stops[1].visited);
}

// Both bytes of the mark count, since 256 has a zero low byte and still reads as visited. The
// ident is a signed 32-bit value, and 0x01020304 has four distinct bytes so any misordering would
// show.
TEST(TourFileTest, AnyNonZeroMarkIsVisitedAndIdentsKeepTheirSign) {
  EXPECT_TRUE(ParseTourRecords(Record("a", 5, 1)).stops[0].visited);
  EXPECT_TRUE(ParseTourRecords(Record("a", 5, 256)).stops[0].visited);
  EXPECT_EQ(ParseTourRecords(Record("a", -7, 0)).stops[0].ident, -7);
  EXPECT_EQ(ParseTourRecords(Record("a", 0x01020304, 0)).stops[0].ident, 0x01020304);
}

TEST(TourFileTest, EncodedRecordsHaveTheirWidthAndCutLongTitles) {
  // Encoding cuts the 40-character title to 30, and a true flag is written as -1.
  const std::string record = EncodeTourRecord({std::string(40, 'T'), 74910, true});
  ASSERT_EQ(record.size(), kTourRecordSize);
  const TourStop back = ParseTourRecords(record).stops.at(0);
  EXPECT_EQ(back.title, std::string(30, 'T'));
  EXPECT_EQ(back.ident, 74910);
  EXPECT_TRUE(back.visited);
  EXPECT_EQ(record.substr(34, 2), "\xFF\xFF");  // -1, as the original program wrote it
  // The file name is a fixed stem followed by the tour number in plain decimal, so 12 gives
  // ".c12", not a padded form.
  EXPECT_EQ(TourFileName(0), "varelo99.c0");
  EXPECT_EQ(TourFileName(12), "varelo99.c12");
}

// A missing path and a directory both give no tour. A real file with 3 stray bytes after one
// record still yields that record, flagged cutShort.
TEST(TourFileTest, MissingOrForeignFilesAreNoTour) {
  TempFolder folder;
  EXPECT_FALSE(ReadTourFile((folder.path() / "varelo99.c9").string()));
  std::filesystem::create_directory(folder.path() / "varelo99.c1");
  EXPECT_FALSE(ReadTourFile((folder.path() / "varelo99.c1").string()));
  WriteFile(folder.path() / "varelo99.c0", Record("Paris", 4004, 0) + "abc");
  const auto tour = ReadTourFile((folder.path() / "varelo99.c0").string());
  ASSERT_TRUE(tour);
  EXPECT_EQ(tour->stops.size(), 1u);
  EXPECT_TRUE(tour->cutShort);
}

// A mark needs the same tour and both numbers of the stop to match, so stop 1 with ident 1002, or
// tour 1, reads unvisited. Unmarking {3, 1003} leaves {1, 1001} marked. The file's folder is never
// created by the test, and the file must end up readable and writable by its owner only.
TEST(TourMarksTest, MarksSurviveAReopeningPerTourAndStop) {
  TempFolder folder;
  const auto file = folder.path() / "Varelo99" / "visites";
  {
    // The scope destroys this instance before the second one reads the file back.
    TourMarks marks(file);
    marks.Mark(0, {{1, 1001}, {3, 1003}}, true);
    marks.Mark(2, {{1, 3001}}, true);
    marks.Mark(0, {{3, 1003}}, false);
  }
  const TourMarks marks(file);
  EXPECT_TRUE(marks.Visited(0, {1, 1001}));
  EXPECT_FALSE(marks.Visited(0, {3, 1003}));
  EXPECT_TRUE(marks.Visited(2, {1, 3001}));
  EXPECT_FALSE(marks.Visited(1, {1, 3001}));
  // The stop now leads elsewhere: an updated tour starts unvisited there.
  EXPECT_FALSE(marks.Visited(0, {1, 1002}));
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Each line must hold exactly three numbers: the tour and the two numbers of a stop. "rubbish", "0
// 2" and "0 3 1003 9" are skipped, while the lines around them still load.
TEST(TourMarksTest, ForeignLinesAreSkippedAndAFailedWriteChangesNothing) {
  TempFolder folder;
  const auto file = folder.path() / "visites";
  WriteFile(file, "0 1 1001\nrubbish\n0 2\n0 3 1003 9\n1 4 2002\n");
  TourMarks marks(file);
  EXPECT_TRUE(marks.Visited(0, {1, 1001}));
  EXPECT_FALSE(marks.Visited(0, {3, 1003}));
  EXPECT_TRUE(marks.Visited(1, {4, 2002}));

  // This path lies under a regular file, so no folder can be made there. Mark must throw and must
  // not keep the mark in memory either.
  TourMarks blocked(folder.path() / "visites" / "sous-dossier");  // below a file: cannot be made
  EXPECT_THROW(blocked.Mark(0, {{1, 1001}}, true), std::exception);
  EXPECT_FALSE(blocked.Visited(0, {1, 1001}));
}

}  // namespace
}  // namespace favourites
