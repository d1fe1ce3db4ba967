#pragma once
// Twelve lines drawn at random from the lines of one style, one per place in
// the poem, with the chosen words put in for their placeholders.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/poemfile.h"

namespace activities {

// All words cp1252.
struct PoemWords {
  std::string name;
  std::string colour;
  std::string weather;
  std::string season;
};

// The result when a place of the poem has no line of the style.
inline constexpr const char* kTooFewLines = "Zu diesem Typ gibt es leider keine ausreichende Anzahl an Gedichtzeilen!";
// The result when the poem file could not be read.
inline constexpr const char* kPoemFault = "Fehler!";

// "ROMANTISCH" 0, "MELANCHOLISCH" 1, "ZYNISCH" 2, "SACHLICH" 3, whatever the
// case; none for any other word.
std::optional<int> KnownPoemStyle(const std::string& word);
// The same, any other word 0.
int PoemStyle(const std::string& word);

// `lines` none: the file could not be read. `random` answers numbers in [0, 1).
std::string MakePoem(const std::optional<std::vector<PoemLine>>& lines, const PoemWords& words,
                     const std::string& styleWord, const std::function<double()>& random);

// Every "xxx", "www", "yyy" and "zzz", in any case, replaced in that order; a
// word put in is not searched again.
std::string ReplacePlaceholders(std::string text, const PoemWords& words);

}  // namespace activities
