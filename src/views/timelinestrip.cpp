/*
 * Converts strip positions to pages, slider pixels and page points and back, with integer and
 * rounded arithmetic; the window shows columns pos … pos + 610, so its last column can fall on the
 * next page.
 */
#include "views/timelinestrip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/numbers.h"

namespace views {

int ClampTimelinePos(int pos) { return std::clamp(pos, 0, kTimelineLastPos); }

int TimelineStartPos(std::string_view body) {
  const auto page = std::clamp<std::int64_t>(common::ReadNumber(body), 1, store::kTimelinePages);
  // A body of "15" gives 14 × 610 = 8540, which is clamped to 8539.
  return ClampTimelinePos(static_cast<int>(page - 1) * kTimelinePageWidth);
}

int TimelineSliderPos(int x) {
  // x = 296 gives lround(280 × 9150 / 560) = 4575.
  return ClampTimelinePos(static_cast<int>(std::lround((x - 16) * double(kTimelineStripWidth) / kTimelineSliderWidth)));
}

int TimelineThumbLeft(int pos) {
  return static_cast<int>(std::lround(pos * double(kTimelineSliderWidth) / kTimelineStripWidth));
}

TimelinePoint TimelinePointAt(int pos, int x, int y) {
  // At pos 1000, off is 390 and shown is 220, so x = 250 lands on the next page at 30.
  const int off = pos % kTimelinePageWidth;
  const int shown = kTimelinePageWidth - off;
  // Column `shown` is the next page's first column, as the window draws it.
  return x >= shown ? TimelinePoint{1, x - shown, y} : TimelinePoint{0, x + off, y};
}

int TimelineEventAt(const store::TimelinePageEvents& events, int x, int y) {
  for (int i = store::kEventsPerPage - 1; i >= 0; --i) {
    const store::TimelineEvent& e = events[static_cast<std::size_t>(i)];
    if (e.Left < x && x < e.Right && e.Top < y && y < e.Bottom) return i;
  }
  return -1;
}

}  // namespace views
