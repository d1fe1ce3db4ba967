/*
 * Converts timeline events to and from 44-byte records: a 30-byte caption, four 16-bit coordinates
 * at bytes 30 to 37, a 32-bit ident at 38 and two NUL bytes. It reads them from the file one
 * record, or one page of 50, at a time.
 */
#include "store/timelinefile.h"

#include "common/atomicfile.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
std::string EncodeTimelineEvent(const TimelineEvent& event) {
  // A caption longer than 30 bytes is cut, and a shorter one is padded with blanks.
  std::string out = event.Caption.substr(0, kTimelineCaptionWidth);
  out.resize(kTimelineCaptionWidth, ' ');
  for (std::int16_t v : {event.Left, event.Top, event.Right, event.Bottom}) PutInteger(out, v);
  PutLong(out, event.Ident);
  out.append(2, '\0');
  return out;
}

TimelineEvent DecodeTimelineEvent(std::string_view record) {
  if (record.size() < kTimelineRecordSize) return {};
  const auto* p = reinterpret_cast<const unsigned char*>(record.data());
  return {std::string(record.substr(0, kTimelineCaptionWidth)), GetInteger(p + 30), GetInteger(p + 32),
          GetInteger(p + 34),  GetInteger(p + 36), GetLong(p + 38)};
}

TimelineFile::TimelineFile(const std::string& dataFolder) : file_(dataFolder + kTimelineFile) {}

std::optional<TimelineEvent> TimelineFile::ReadEvent(std::int64_t record) const {
  if (record < 1 || !file_.IsOpen()) return std::nullopt;
  char bytes[kTimelineRecordSize];
  const std::int64_t offset = (record - 1) * kTimelineRecordSize;
  // Record 3, say, lies at bytes 88 to 131 and is read only from a file of at least 132 bytes.
  if (offset + kTimelineRecordSize > file_.Size() ||
      file_.ReadAt(offset, bytes, sizeof bytes) != kTimelineRecordSize)
    return std::nullopt;
  return DecodeTimelineEvent(std::string_view(bytes, sizeof bytes));
}

TimelinePageEvents TimelineFile::ReadPage(int page) const {
  TimelinePageEvents events{};
  if (page < 0) return events;
  for (int i = 0; i < kEventsPerPage; ++i)
    if (auto event = ReadEvent(static_cast<std::int64_t>(page) * kEventsPerPage + i + 1)) events[i] = *event;
  return events;
}

void WriteTimelineFile(const std::string& dataFolder, const std::vector<TimelineEvent>& events) {
  std::string bytes;
  bytes.reserve(events.size() * kTimelineRecordSize);
  for (const TimelineEvent& event : events) bytes += EncodeTimelineEvent(event);
  common::WriteFileAtomically(dataFolder + kTimelineFile, bytes);
}

}  // namespace store
