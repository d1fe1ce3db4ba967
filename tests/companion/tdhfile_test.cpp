// The day-in-history file: record numbering, the 260-byte layout, and reads
// that stay inside the file whatever it holds.
#include <gtest/gtest.h>

#include "companion/tdhfile.h"
#include "support/tempfolder.h"

namespace companion {
namespace {

// The cases fit record = 375·field + 31·month + day, with every month given 31 slots. For example,
// field 3, 2/29 gives 1125 + 62 + 29 = 1216, and field 3, 12/31 gives 1528, the last record. A
// field outside 0..3, a month outside 1..12 or a day outside 1..31 gives 0.
TEST(TdhFile, RecordNumbersFollowFieldMonthAndDay) {
  const struct {
    int field, month, day, record;
  } cases[] = {
      {0, 1, 1, 32}, {0, 12, 31, 403}, {1, 1, 1, 407}, {3, 2, 29, 1125 + 62 + 29}, {3, 12, 31, kTdhRecordCount},
      {-1, 1, 1, 0}, {4, 1, 1, 0},     {0, 0, 1, 0},   {0, 13, 1, 0},             {0, 1, 0, 0}, {0, 1, 32, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TdhRecordNumber(c.field, c.month, c.day), c.record) << c.field << ' ' << c.month << ' ' << c.day;
}

TEST(TdhFile, RecordLayoutRoundTrips) {
  // The year -3 is encoded as FD FF: two little-endian bytes at offset 250. The document follows
  // as four little-endian bytes at 252.
  const TdhEntry entry{"Premier vol \xe0 Kitty Hawk", -3, 0x01020304};
  const std::string bytes = EncodeTdhEntry(entry);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kTdhRecordSize));
  // The text is padded with spaces, so byte 24 after the 24 letters is a blank.
  EXPECT_EQ(bytes.substr(0, 25), "Premier vol \xe0 Kitty Hawk ");
  EXPECT_EQ(bytes.substr(250, 6), std::string("\xfd\xff\x04\x03\x02\x01", 6));
  const TdhEntry back = DecodeTdhEntry(bytes);
  // Only the trimmed text compares equal, since decoding keeps the padding.
  EXPECT_EQ(TrimmedText(back.Text), entry.Text);
  EXPECT_EQ(back.Year, -3);
  EXPECT_EQ(back.Document, 0x01020304);
  // Input shorter than a record decodes to an empty entry, not a partial one.
  EXPECT_EQ(DecodeTdhEntry(bytes.substr(0, 259)), TdhEntry{});
}

TEST(TdhFile, WrittenFileReadsBackAndShortFilesGiveNothingPastTheirEnd) {
  testsupport::TempFolder folder;
  std::vector<TdhEntry> records(kTdhRecordCount);
  records[TdhRecordNumber(3, 7, 14) - 1] = {"Prise de la Bastille", 1789, 1007};
  const std::string path = folder.slash() + kTdhFile;
  WriteTdhFile(path, records);
  TdhFile file(path);
  EXPECT_EQ(file.Size(), std::int64_t{kTdhRecordCount} * kTdhRecordSize);
  const auto bastille = file.Read(3, 7, 14);
  ASSERT_TRUE(bastille);
  EXPECT_EQ(TrimmedText(bastille->Text), "Prise de la Bastille");
  EXPECT_EQ(bastille->Year, 1789);
  EXPECT_EQ(bastille->Document, 1007);
  // A record written as a default entry reads back as zeroes rather than as absent.
  EXPECT_EQ(file.Read(3, 7, 15)->Year, 0);
  // An invalid date maps to record 0, which reads as nothing, like 0 and one past the count below.
  EXPECT_FALSE(file.Read(3, 13, 1));
  EXPECT_FALSE(file.ReadRecord(0));
  EXPECT_FALSE(file.ReadRecord(kTdhRecordCount + 1));

  // A file cut inside the last record: that record is not read at all.
  testsupport::WriteFile(path, testsupport::ReadFile(path).substr(0, kTdhRecordSize * kTdhRecordCount - 1));
  TdhFile cut(path);
  // 3, 12/31 is the last record (1528), the one cut; 12/30 is still whole.
  EXPECT_FALSE(cut.Read(3, 12, 31));
  EXPECT_TRUE(cut.Read(3, 12, 30));
  // A missing file throws at construction rather than on read.
  EXPECT_THROW(TdhFile(folder.slash() + "absent.tdh"), TdhFileError);
}

}  // namespace
}  // namespace companion
