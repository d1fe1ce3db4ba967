/*
 * Reads the companion's command line into a TdhCommandLine and formats a day for printing.
 * ParseTdhCommandLine walks the arguments once and hands each switch's value to ParseIsoDate or to
 * the digit checker Whole, so one bad value rejects the whole line. PrintedDay turns a DayView
 * into text for standard output.
 */
#include "companion/commandline.h"

#include <chrono>

#include "common/numbers.h"

namespace companion {
namespace {

// A whole argument of digits within [lo, hi].
std::optional<int> Whole(const std::string& text, int lo, int hi) {
  // Only plain digits pass, at most four of them, so signs, blanks and five-digit values never
  // reach the range check.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const auto value = static_cast<int>(common::ReadNumber(text));
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CalendarDate> ParseIsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Whole(text.substr(0, 4), 1, 9999);
  const auto month = Whole(text.substr(5, 2), 1, 12);
  const auto day = Whole(text.substr(8, 2), 1, 31);
  if (!year || !month || !day) return std::nullopt;
  // Each part is in range on its own, but the month length is only checked here: "1999-02-29"
  // passes Whole for all three parts and then fails ok(), because 1999 is not a leap year.
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::optional<TdhCommandLine> ParseTdhCommandLine(const std::vector<std::string>& args) {
  TdhCommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--print") {
      line.print = true;
      continue;
    }
    // Every switch except --print takes the next argument as its value, even when that looks like
    // a switch: "--tab --print" makes Whole fail on "--print".
    if (i + 1 == args.size()) return std::nullopt;
    const std::string& value = args[++i];
    if (args[i - 1] == "--date") {
      // A repeated switch overwrites the earlier value, so the last one wins.
      if (!(line.date = ParseIsoDate(value))) return std::nullopt;
    } else if (args[i - 1] == "--tab") {
      if (!(line.tab = Whole(value, 1, 4))) return std::nullopt;
    } else if (args[i - 1] == "--k") {
      if (!(line.k = Whole(value, 0, 4))) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return line;
}

// When the day has no event, Sentence is empty and the middle line is blank.
std::string PrintedDay(const DayView& view) { return view.DateLine + '\n' + view.Sentence + '\n' + view.Text + '\n'; }

}  // namespace companion
