#pragma once
// The readable source of the timeline strip: its fifteen pages, each a
// "[page] title | period" line followed by its events, one a line as
// "date | ident | caption". The builder places every event as a card on its
// page: the same places serve the page pictures and the records.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store/timelinefile.h"

namespace datatool {

// At most this many events fit side by side on a page.
inline constexpr int kTimelineCardsPerPage = 5;

struct TimelineCard {
  std::string date;              // cp1252, drawn above the caption
  store::TimelineEvent event;    // caption, card rectangle, document
};

struct TimelineSourcePage {
  std::string title;             // cp1252
  std::string period;            // cp1252
  std::vector<TimelineCard> cards;
};

// Parses UTF-8 source text; throws SourceError naming `file` and the line for
// a page out of order, a missing field, a caption longer than 30 characters
// or too many events on a page.
std::vector<TimelineSourcePage> ParseTimelineSource(const std::string& text, const std::filesystem::path& file);
std::vector<TimelineSourcePage> ReadTimelineSource(const std::filesystem::path& file);

// The file's records: 50 per page, the unused ones empty.
std::vector<store::TimelineEvent> TimelineRecords(const std::vector<TimelineSourcePage>& pages);

// Throws SourceError for an event that opens no document of `idents` or whose
// rectangle leaves its page picture.
void CheckTimelineRecords(const std::vector<store::TimelineEvent>& records, const std::set<std::int32_t>& idents);

}  // namespace datatool
