#pragma once
// tdh [--date YYYY-MM-DD] [--tab N] [--k K] [--print]: the day, tab and
// wording to show instead of today's, a stored tab and a random one; with
// --print the day goes to standard output and no window opens.
#include <optional>
#include <string>
#include <vector>

#include "companion/dayview.h"

namespace companion {

struct TdhCommandLine {
  std::optional<CalendarDate> date;
  std::optional<int> tab;  // 1..4
  std::optional<int> k;    // 0..4
  bool print = false;
};

// None for an unknown switch, a missing value, an impossible date or a tab or
// k out of range.
std::optional<TdhCommandLine> ParseTdhCommandLine(const std::vector<std::string>& args);

// "YYYY-MM-DD" with a day that exists in that year.
std::optional<CalendarDate> ParseIsoDate(const std::string& text);

// The three printed lines: date line, sentence (empty without an event), text.
std::string PrintedDay(const DayView& view);

}  // namespace companion
