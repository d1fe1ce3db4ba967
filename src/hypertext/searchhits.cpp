/*
 * A laid-out word, lower-cased and trimmed of punctuation, matches when it equals one stored
 * criterion; with no criteria nothing matches.
 */
#include "hypertext/searchhits.h"

#include <algorithm>

#include "common/letters.h"

namespace hypertext {

bool SearchHits::Matches(std::string_view word) const {
  if (criteria_.empty()) return false;
  const std::string folded(common::TrimPunctuation(common::LowerCp1252(word)));
  return std::find(criteria_.begin(), criteria_.end(), folded) != criteria_.end();
}

}  // namespace hypertext
