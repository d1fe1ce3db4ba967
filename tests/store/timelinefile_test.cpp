// The timeline's records: written, read back, and what lies past the file.
#include <gtest/gtest.h>

#include "store/storeerror.h"
#include "store/timelinefile.h"
#include "support/tempfolder.h"

namespace store {
namespace {

// Every event gets the same -2 and 32767 fields and a right edge 300 past left, so only the
// caption, left and ident vary between tests.
TimelineEvent Event(const std::string& caption, std::int16_t left, std::int32_t ident) {
  return {caption, left, -2, static_cast<std::int16_t>(left + 300), 32767, ident};
}

TEST(TimelineFile, RecordsKeepEveryFieldAtItsOffset) {
  const std::string bytes = EncodeTimelineEvent(Event("Sacre de Napol\xe9on", -5, 1008));
  ASSERT_EQ(bytes.size(), 44u);
  // The 17-byte caption is padded with 13 blanks to fill its 30-byte field.
  EXPECT_EQ(bytes.substr(0, 30), "Sacre de Napol\xe9on" + std::string(13, ' '));
  EXPECT_EQ(bytes.substr(30, 2), std::string("\xfb\xff", 2));  // -5
  EXPECT_EQ(bytes.substr(38, 4), std::string("\xf0\x03\0\0", 4));  // 1008
  const TimelineEvent back = DecodeTimelineEvent(bytes);
  // Decoding keeps the padding, so the expected caption carries the same blanks.
  EXPECT_EQ(back, Event("Sacre de Napol\xe9on" + std::string(13, ' '), -5, 1008));
  // A caption longer than its field is cut, not spilled into the numbers.
  EXPECT_EQ(DecodeTimelineEvent(EncodeTimelineEvent(Event(std::string(40, 'x'), 7, 9))).Caption, std::string(30, 'x'));
}

TEST(TimelineFile, PagesArePagesOfFiftyAndWhatIsPastTheEndIsEmpty) {
  testsupport::TempFolder folder("tml");
  std::vector<TimelineEvent> events(50);
  events[0] = Event("premier", 10, 1);
  events[49] = Event("cinquantieme", 20, 50);
  // Fifty-one events: page 0 holds records 1 to 50, and page 1 starts with record 51.
  events.push_back(Event("page deux", 30, 51));
  WriteTimelineFile(folder.slash(), events);
  // Half a record more: the last record is cut short.
  std::string bytes = testsupport::ReadFile(folder.path() / kTimelineFile);
  // Only 22 of the 44 bytes of record 52 are appended, leaving a record that reads as missing.
  testsupport::WriteFile(folder.path() / kTimelineFile, bytes + EncodeTimelineEvent(Event("coupe", 1, 52)).substr(0, 22));

  const TimelineFile file(folder.slash());
  EXPECT_EQ(file.ReadPage(0)[0].Ident, 1);
  EXPECT_EQ(file.ReadPage(0)[49].Ident, 50);
  const TimelinePageEvents second = file.ReadPage(1);
  EXPECT_EQ(second[0].Ident, 51);
  EXPECT_EQ(second[1], TimelineEvent{});  // cut short
  EXPECT_EQ(file.ReadEvent(52), std::nullopt);
  // Records count from 1, so 0 and negative numbers are as absent as a position far past the end.
  for (std::int64_t record : {0LL, -1LL, -50LL, 1LL << 40}) EXPECT_EQ(file.ReadEvent(record), std::nullopt) << record;
  // Page 2 would start at record 101, past the file; pages before 0 or past the end come back
  // holding only empty events.
  for (int page : {-1, 2, 14, 1000000}) {
    for (const TimelineEvent& e : file.ReadPage(page)) EXPECT_EQ(e, TimelineEvent{}) << page;
  }
}

TEST(TimelineFile, AMissingFileIsAStoreError) {
  testsupport::TempFolder folder("tml");
  EXPECT_THROW(TimelineFile(folder.slash()), StoreError);
}

}  // namespace
}  // namespace store
