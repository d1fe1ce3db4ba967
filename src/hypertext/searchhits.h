#pragma once
// The words of the last full-text search, for marking hits in a layout. The
// search stores its criteria lower-cased and trimmed of punctuation; a laid-out
// word is folded the same way before it is compared.
#include <string>
#include <string_view>
#include <vector>

namespace hypertext {

class SearchHits {
 public:
  SearchHits() = default;
  explicit SearchHits(std::vector<std::string> criteria) : criteria_(std::move(criteria)) {}

  bool Empty() const { return criteria_.empty(); }
  bool Matches(std::string_view word) const;

 private:
  std::vector<std::string> criteria_;
};

}  // namespace hypertext
