#pragma once
// The arithmetic of the timeline strip: 15 pages of 610 × 350 pixels side by
// side, seen through a window one pixel wider than a page, moved by a slider
// and two buttons. All values are pixels.
#include <string_view>

#include "store/timelinefile.h"

namespace views {

inline constexpr int kTimelinePageWidth = 610;
inline constexpr int kTimelinePageHeight = 350;
inline constexpr int kTimelineWindowWidth = 611;
inline constexpr int kTimelineStripWidth = kTimelinePageWidth * store::kTimelinePages;  // 9150
inline constexpr int kTimelineLastPos = kTimelineStripWidth - kTimelineWindowWidth;    // 8539
inline constexpr int kTimelineStep = 305;
inline constexpr int kTimelineSliderWidth = 560;
inline constexpr int kTimelineThumbWidth = 38;

// Keeps a position on the strip: 0 … 8539.
int ClampTimelinePos(int pos);
// The page at the window's left edge.
inline int TimelinePage(int pos) { return pos / kTimelinePageWidth; }
// The position a timeline document opens at: its body is the 1-based page
// number. A body that is no page number (empty, "0", words) opens at the first
// page, and one past the last page at the end of the strip rather than on
// pages that do not exist.
int TimelineStartPos(std::string_view body);
// The buttons: half a page to either side, never past the ends.
inline int TimelineStepLeft(int pos) { return ClampTimelinePos(pos - kTimelineStep); }
inline int TimelineStepRight(int pos) { return ClampTimelinePos(pos + kTimelineStep); }

// The slider stands for the whole strip: the position under a pointer at x
// pixels of the slider (kept on the strip), and the left edge of the thumb
// for a position.
int TimelineSliderPos(int x);
int TimelineThumbLeft(int pos);

// A point of the window on the strip: on the displayed page (0) or the next
// (1), in that page's pixels.
struct TimelinePoint {
  int page;
  int x;
  int y;
};
TimelinePoint TimelinePointAt(int pos, int x, int y);

// The last of the page's events whose rectangle holds the point strictly
// inside it; -1 when none does.
int TimelineEventAt(const store::TimelinePageEvents& events, int x, int y);

}  // namespace views
