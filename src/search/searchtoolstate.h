#pragma once
// What the search tool shows: the two trees and the selected theme, media
// filter and list range. One object for the program, owned by the application.
#include <cstdint>
#include <string>
#include <vector>

#include "search/keywordlookup.h"
#include "store/treefile.h"

namespace search {

struct SearchToolState {
  std::vector<store::TreeRecord> ThemeTree;       // index = node number
  std::vector<store::TreeRecord> MediaTreeTable;  // index = node number
  int ThemeIndex = 1;
  int MediaFilter = 0;
  std::string MediaFilterName;  // UTF-8, as the tree shows it
  int ListMode = 1;
  std::int32_t ListStart = -1;
  std::int32_t ListEnd = -1;
  SearchCache Cache;
  // Keyword records found by the full-text search, items 1 .. ResultEnd - 1.
  std::vector<std::int32_t> ResultList = {0};
  std::int32_t ResultEnd = 0;
  // The words of the last full-text search, lower case, for marking its hits.
  std::vector<std::string> Criteria;
  // The Internet articles are listed instead of a theme's keywords. A flag of
  // its own, since their theme number is also that of an ordinary node.
  bool InternetArticles = false;
};

}  // namespace search
