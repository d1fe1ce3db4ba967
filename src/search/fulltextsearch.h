#pragma once
// The full-text search: words typed by the user, separated by commas, looked up
// in the full-text index and combined by AND (a forward merge) or OR (collected,
// sorted by keyword, neighbours de-duplicated), within the theme and media
// filter selected in the search tool.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/searchtoolstate.h"
#include "store/fulltextfile.h"
#include "store/keywordfiles.h"

namespace search {

inline constexpr std::size_t kMostCriteria = 30;
// Words with this many postings or more are refused; an OR search lists at
// most this many hits.
inline constexpr std::int32_t kMostHits = 2000;
inline constexpr int kProgressDone = 400;

enum class FullTextMode { kAll = 0, kAny = 1 };

// Bucket record 1..676 of a word: its folded first letter and second letter.
int FullTextBucket(std::string_view word);

// Position of the first posting of `criterion` (lower case), or -1 when the
// index does not hold that very word. Throws StoreError on a damaged index.
std::int32_t LookupWord(std::string_view criterion, const store::KeywordFiles& keywords,
                        const store::FullTextFile& index);

// The pieces between commas, trimmed of blanks; "a," gives "a" and "".
std::vector<std::string> SplitCriteria(std::string_view text);

// What the search shows while it runs: messages by string-table number (the
// text is UTF-8 and already composed) and the progress bar, 0..400.
class SearchFeedback {
 public:
  virtual ~SearchFeedback() = default;
  virtual void Message(int number, const std::string& text) = 0;
  virtual void Progress(int value) = 0;
};

enum class SearchEnd {
  kNotRun,     // no text, or the Internet articles selected: nothing changed
  kRefused,    // a criterion was refused or the index is damaged: the previous results stand
  kCompleted,  // the results are new (possibly empty)
};

// Runs one search of `text` (cp1252, as typed) in the scope of `state`, which
// receives the criteria and, when the search completes, the results. Message
// 215 follows any search that ran and leaves no results. A damaged index
// (including a posting that names no record of the keyword file, in either
// mode) shows message 9003 alone and leaves the results unchanged.
SearchEnd RunFullTextSearch(std::string_view text, FullTextMode mode, SearchToolState& state,
                            const store::KeywordFiles& keywords, const store::FullTextFile& index,
                            SearchFeedback& feedback);

}  // namespace search
