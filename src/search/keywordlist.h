#pragma once
// The search tool's list: a window of rows over a range of item numbers, drawn
// from the files on every paint and never held as a whole. The scroll bar runs
// from -32767, so that ranges of more than 32,767 items still fit.
#include <cstdint>
#include <string>

namespace search {

inline constexpr std::int32_t kScrollMinimum = -32767;

class KeywordList {
 public:
  // Sets the range (start <= item < end; both -1 for none) and clears the selection.
  void Fill(std::int32_t start, std::int32_t end);
  void SetRows(int rows) { rows_ = rows; }

  std::int32_t Start() const { return start_; }
  std::int32_t End() const { return end_; }
  std::int32_t Selection() const { return selection_; }
  std::int32_t Top() const { return scrollValue_ - kScrollMinimum; }
  int Rows() const { return rows_; }

  // The scroll bar: hidden when every item fits in the rows.
  bool ScrollShown() const { return ScrollMaximum() > kScrollMinimum; }
  std::int32_t ScrollMaximum() const;
  std::int32_t ScrollValue() const { return scrollValue_; }
  void SetScrollValue(std::int32_t value);

  // Item number shown in row `row` (0 = first); -1 past the end.
  std::int32_t ItemAtRow(int row) const;
  // Status text of the count: "Aucun document", or "N documents" where large
  // ranges are shown scaled up by 1.147, as the list counts one keyword per title.
  std::string CountText() const;

  void Select(std::int32_t item) { selection_ = item; }
  // Scrolls so that the selection stands about a quarter of `visibleRows` below the top.
  void ScrollToSelection(int visibleRows);
  // Arrow keys; false when there is no selection to move.
  bool Up();
  bool Down();

 private:
  std::int32_t start_ = -1;
  std::int32_t end_ = -1;
  std::int32_t selection_ = -1;
  std::int32_t scrollValue_ = kScrollMinimum;
  int rows_ = 0;
};

}  // namespace search
