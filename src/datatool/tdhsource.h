#pragma once
// The readable sources of the day-in-history file: one file per field
// (images.txt, technique.txt, arts.txt, histoire.txt), one event a line as
// "MM-DD | YEAR | text | IDENT" (IDENT 0: no article), at most one per day.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "companion/tdhfile.h"

namespace datatool {

// The source file of each field, field 0 first.
inline constexpr const char* kTdhSourceFiles[companion::kTdhFields] = {"images.txt", "technique.txt", "arts.txt",
                                                                        "histoire.txt"};

struct TdhSourceEvent {
  int month = 0, day = 0;
  companion::TdhEntry entry;  // text in cp1252, without padding
};

// Parses UTF-8 source text; throws SourceError naming `file` and the line for
// a bad date, a year outside 1..1999, a repeated day, a text that is empty,
// longer than 250 characters or outside code page 1252, or a bad IDENT.
std::vector<TdhSourceEvent> ParseTdhSource(const std::string& text, const std::filesystem::path& file);

// All kTdhRecordCount records; the days the sources do not name stay blank.
// A missing source file leaves its field blank. Throws SourceError, also for
// an event whose document is not one of `idents`.
std::vector<companion::TdhEntry> CompileTdhSources(const std::filesystem::path& folder,
                                                   const std::set<std::int32_t>& idents);

// True for a day that exists in a leap year (29 February included).
bool IsCalendarDay(int month, int day);

}  // namespace datatool
