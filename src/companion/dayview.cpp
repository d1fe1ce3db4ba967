/*
 * Builds the texts for one day from a record. It makes the date line, the sentence built from
 * opener, connector and ending chosen by k, and the event text converted from cp1252. A missing or
 * blank record gives the no-event message instead.
 */
#include "companion/dayview.h"

#include "common/cp1252.h"
#include "companion/tdhstrings.h"

namespace companion {
namespace {

std::string DayAndMonth(const CalendarDate& date) {
  // The month text is numbered from kStrMonthBefore, so month 1 loads 650, "janvier".
  return DayText(date.Day) + std::string(LoadTdhString(kStrMonthBefore + date.Month));
}

}  // namespace

// The blank line uses "\r\n" breaks, unlike PrintedDay, which joins with '\n'.
std::string DayView::Schlag() const { return Sentence.empty() ? Text : Sentence + "\r\n\r\n" + Text; }

std::string DayText(int day) { return std::to_string(day) + (day == 1 ? "er " : " "); }

std::string EventSentence(const CalendarDate& today, int eventYear, int k) {
  // One k indexes all three tables. With k = 0, 1 October 1998 and an event in 1969, this gives
  // "C'est arrivé le 1er octobre 1969, il y a 29 ans aujourd'hui :". A k outside 0..4 loads
  // numbers that are not in the table, which give empty parts.
  return std::string(LoadTdhString(kStrOpener + k)) + DayAndMonth(today) + ' ' + std::to_string(eventYear) +
         std::string(LoadTdhString(kStrConnector + k)) + std::to_string(today.Year - eventYear) +
         std::string(LoadTdhString(kStrEnding + k));
}

DayView MakeDayView(const CalendarDate& today, const std::optional<TdhEntry>& entry, int k) {
  DayView view;
  view.DateLine = std::string(LoadTdhString(kStrDateLine)) + DayAndMonth(today) + ' ' + std::to_string(today.Year);
  const std::string text = entry ? TrimmedText(entry->Text) : std::string();
  if (text.empty()) {
    // A blank record would still make a sentence about the year 0.
    view.Text = std::string(LoadTdhString(kStrNoEvent)) + DayAndMonth(today) +
                std::string(LoadTdhString(kStrNoEventEnd));
    return view;
  }
  view.Sentence = EventSentence(today, entry->Year, k);
  // The text is trimmed while it is still cp1252 and converted only afterwards.
  view.Text = common::Cp1252ToUtf8(text);
  view.Document = entry->Document;
  return view;
}

}  // namespace companion
