/*
 * Tracks the list's item range, selection and scroll value. Top() is the scroll value's offset
 * from kScrollMinimum, so row r shows item start + Top() + r. SetScrollValue keeps the value
 * within kScrollMinimum..ScrollMaximum.
 */
#include "search/keywordlist.h"

#include <algorithm>

namespace search {

void KeywordList::Fill(std::int32_t start, std::int32_t end) {
  start_ = start;
  end_ = end;
  selection_ = -1;
  scrollValue_ = kScrollMinimum;
}

std::int32_t KeywordList::ScrollMaximum() const {
  // Example: items 10..110 with 20 rows hide 80, so the maximum is -32767 + 80 = -32687. The
  // 64-bit arithmetic keeps the difference from overflowing.
  const std::int64_t hidden = static_cast<std::int64_t>(end_) - rows_ - start_;
  return hidden <= 0 ? kScrollMinimum : static_cast<std::int32_t>(hidden + kScrollMinimum);
}

void KeywordList::SetScrollValue(std::int32_t value) {
  scrollValue_ = std::clamp(value, kScrollMinimum, std::max(kScrollMinimum, ScrollMaximum()));
}

std::int32_t KeywordList::ItemAtRow(int row) const {
  if (start_ == -1) return -1;
  const std::int64_t item = static_cast<std::int64_t>(start_) + Top() + row;
  return item >= end_ || row < 0 ? -1 : static_cast<std::int32_t>(item);
}

std::string KeywordList::CountText() const {
  if (end_ == start_) return "Aucun document";
  std::int64_t n = static_cast<std::int64_t>(end_) - start_;
  if (n > 30000) n = static_cast<std::int64_t>(static_cast<double>(n) * 1.147);
  return std::to_string(n) + " documents";
}

void KeywordList::ScrollToSelection(int visibleRows) {
  if (ScrollShown())
    SetScrollValue(static_cast<std::int32_t>(static_cast<std::int64_t>(selection_) - start_ - visibleRows / 4 +
                                             kScrollMinimum));
}

bool KeywordList::Up() {
  if (selection_ == -1) return false;
  // Up stops at the first item, and the list scrolls one row only when the selection moves above
  // the top row.
  if (--selection_ < start_) {
    selection_ = start_;
  } else if (selection_ < start_ + Top() && ScrollShown()) {
    SetScrollValue(scrollValue_ - 1);
  }
  return true;
}

bool KeywordList::Down() {
  if (selection_ == -1) return false;
  // Down stops at end - 1, and the list scrolls one row only when the selection passes the last
  // visible row.
  if (++selection_ >= end_ - 1) {
    selection_ = end_ - 1;
  } else if (selection_ >= start_ + Top() + rows_ && ScrollShown() && scrollValue_ < ScrollMaximum()) {
    SetScrollValue(scrollValue_ + 1);
  }
  return true;
}

}  // namespace search
