#pragma once
// What the companion shows for a day: the date line above, the sentence built
// around the event and the event's text below, and whether its article can be
// opened. Texts are UTF-8.
#include <optional>
#include <string>

#include "companion/tdhfile.h"

namespace companion {

struct CalendarDate {
  int Year = 0;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
};

struct DayView {
  std::string DateLine;  // "Ephéméride du 1er octobre 1998"
  std::string Sentence;  // empty when the day has no event
  std::string Text;      // the event, or our message when there is none
  std::int32_t Document = 0;  // 0: nothing to open

  // Sentence, an empty line, then the text: the label's contents.
  std::string Schlag() const;
};

// "1er " on the first of the month, the plain number and a blank otherwise.
std::string DayText(int day);

// `k` (0..4) picks one opener, connector and ending for the whole sentence.
std::string EventSentence(const CalendarDate& today, int eventYear, int k);

// A missing record, or one whose text is blank, is a day without an event.
DayView MakeDayView(const CalendarDate& today, const std::optional<TdhEntry>& entry, int k);

}  // namespace companion
