#pragma once
// The server's "index.idx": fields separated by commas or line breaks, taken
// two at a time as (article name, description). A field in double quotes may
// hold commas; an unquoted one loses its surrounding blanks.
#include <string>
#include <string_view>
#include <vector>

namespace update {

inline constexpr std::string_view kIndexName = "index.idx";

struct IndexPair {
  std::string Name;         // without ".lxp"
  std::string Description;  // shown while the article is fetched, code page 1252
};

// The pairs before the one named "###" (or all of them); a name left without
// its description at the end of the text is no pair.
std::vector<IndexPair> ParseIndex(std::string_view text);

}  // namespace update
