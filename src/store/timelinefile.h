#pragma once
// "varelo99.tml": the events of the timeline strip, 44-byte records, 50 to a
// page, 15 pages. Record r (1-based) is event r; page p (0-based) holds the
// records p × 50 + 1 to p × 50 + 50.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/readonlyfile.h"

namespace store {

inline constexpr const char* kTimelineFile = "varelo99.tml";
inline constexpr int kTimelineRecordSize = 44;
inline constexpr int kTimelineCaptionWidth = 30;
inline constexpr int kEventsPerPage = 50;
inline constexpr int kTimelinePages = 15;

// A clickable rectangle of a page picture, in its pixels; the caption is
// cp1252, padded with blanks as stored.
struct TimelineEvent {
  std::string Caption;
  std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::int32_t Ident = 0;

  bool operator==(const TimelineEvent&) const = default;
};

using TimelinePageEvents = std::array<TimelineEvent, kEventsPerPage>;

// The 44 bytes of one record, and back; the last two bytes are not read.
std::string EncodeTimelineEvent(const TimelineEvent& event);
TimelineEvent DecodeTimelineEvent(std::string_view record);

class TimelineFile {
 public:
  TimelineFile() = default;
  // Opens the file of `dataFolder` (ending in "/"); throws StoreError.
  explicit TimelineFile(const std::string& dataFolder);

  bool IsOpen() const { return file_.IsOpen(); }
  // Record `record` (1-based); none when it does not lie whole inside the file.
  std::optional<TimelineEvent> ReadEvent(std::int64_t record) const;
  // The 50 events of `page`: those past the end of the file, and all of a
  // page before the first, are empty (no rectangle, no document).
  TimelinePageEvents ReadPage(int page) const;

 private:
  ReadOnlyFile file_;
};

// Writes the records, in order, as the file of `dataFolder`, complete or not
// at all. Throws std::system_error.
void WriteTimelineFile(const std::string& dataFolder, const std::vector<TimelineEvent>& events);

}  // namespace store
