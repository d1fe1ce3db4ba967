#pragma once
// Alphabetical order of titles as readers expect it: accents and case do not
// count ("Ecologie" sorts with "écologie"), œ and æ sort as two letters.
#include <string>
#include <string_view>

namespace common {

// Sort key of a cp1252 text.
std::string SortKey(std::string_view cp1252);

}  // namespace common
