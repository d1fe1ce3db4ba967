/*
 * Runs a full-text search. RunFullTextSearch lower-cases and splits the typed text, then
 * SearchCriteria builds a SearchRun that checks each criterion and records where its postings
 * start. An OR search then collects in-scope hits from every word, sorts them by keyword and drops
 * neighbouring repeats, while an AND search filters the first word's postings against each further
 * word. Publish writes the hits into state.ResultList and sets ResultEnd. The progress bar runs
 * 0..100 for the checks, 200..300 for the reads and 400 at the end, and a StoreError thrown before
 * publishing leaves the previous results in place.
 */
#include "search/fulltextsearch.h"

#include <algorithm>
#include <tuple>

#include "common/cp1252.h"
#include "common/letters.h"
#include "common/sortkey.h"
#include "common/stringtable.h"
#include "search/keywordlookup.h"
#include "store/storeerror.h"

namespace search {
namespace {

// The stored word against a lower-case criterion, without copying either.
bool EqualsLowerCase(std::string_view stored, std::string_view lower) {
  // The four-iterator std::equal also requires equal lengths, so a stored word that merely begins
  // with the criterion does not match.
  return std::equal(stored.begin(), stored.end(), lower.begin(), lower.end(),
                    [](char s, char l) { return common::LowerCp1252(s) == l; });
}

// Turns the string-table text of `number` into a std::string, so that messages can be composed by
// concatenation.
std::string Text(int number) { return std::string(common::LoadResString(number)); }

// The theme and media filter a posting must match; a field left at 0 admits any value.
struct Scope {
  int domain = 0;
  int subDomain = 0;
  int media = 0;

  // Example: with domain 3, subDomain 0 and media 0, any posting of domain 3 passes, whatever its
  // sub-domain or media.
  bool Passes(const store::Posting& p) const {
    return (domain == 0 || domain == p.Domain) && (subDomain == 0 || subDomain == p.SubDomain) &&
           (media == 0 || media == p.Media);
  }
};

// When ThemeIndex falls outside ThemeTree, only the media filter applies: domain and sub-domain
// stay 0, so every theme passes.
Scope ScopeOf(const SearchToolState& state) {
  Scope scope;
  scope.media = state.MediaFilter;
  if (state.ThemeIndex >= 0 && state.ThemeIndex < static_cast<int>(state.ThemeTree.size())) {
    const store::TreeRecord& node = state.ThemeTree[static_cast<std::size_t>(state.ThemeIndex)];
    scope.domain = node.DomainFilter;
    scope.subDomain = node.SubDomainFilter;
  }
  return scope;
}

// One search from its criteria to its raw hit list; the reads and the checks of
// the two modes, in the order the user sees their messages.
class SearchRun {
 public:
  // keywordCount_ is read once here and handed to every PostingCursor. The criteria, files and
  // feedback are held by reference, so they must outlive the run.
  SearchRun(const std::vector<std::string>& criteria, const Scope& scope, const store::KeywordFiles& keywords,
            const store::FullTextFile& index, SearchFeedback& feedback)
      : criteria_(criteria),
        scope_(scope),
        keywords_(keywords),
        keywordCount_(keywords.KeywordCount()),
        index_(index),
        feedback_(feedback) {}

  // False when a criterion is refused; its message has been shown.
  bool CheckCriteria(FullTextMode mode);
  std::vector<std::int32_t> CollectAny();
  std::vector<std::int32_t> IntersectAll();
  void SortByKeyword(std::vector<std::int32_t>& hits) const;

 private:
  int Count() const { return static_cast<int>(criteria_.size()); }
  // Maps criteria checked to 0..100 of the bar: with 4 criteria, the third gives 3 * 100 / 4 = 75.
  // It is only called inside the loop over criteria, so Count() is at least 1.
  void ProgressOf(int done) { feedback_.Progress(done * 100 / Count()); }

  const std::vector<std::string>& criteria_;
  const Scope scope_;
  const store::KeywordFiles& keywords_;
  const std::int32_t keywordCount_;
  const store::FullTextFile& index_;
  SearchFeedback& feedback_;
  // First-posting position of each accepted criterion, in criteria order, with -1 for a word
  // missing from the index (possible only in OR mode). CheckCriteria fills it, so it must run
  // before CollectAny or IntersectAll.
  std::vector<std::int32_t> firstPostings_;
};

// Stops at the first refused criterion, so at most one refusal message is shown. Each criterion is
// checked for length, then presence (AND only), then frequency.
bool SearchRun::CheckCriteria(FullTextMode mode) {
  for (int i = 1; i <= Count(); ++i) {
    const std::string& criterion = criteria_[static_cast<std::size_t>(i - 1)];
    // Refuses an empty or one-letter criterion, such as the empty piece SplitCriteria gives after
    // a trailing comma.
    if (criterion.size() < 2) {
      feedback_.Message(common::kStrCriterionTooShort, Text(common::kStrCriterionTooShort));
      return false;
    }
    const std::int32_t first = LookupWord(criterion, keywords_, index_);
    if (first == -1 && mode == FullTextMode::kAll) {
      feedback_.Message(common::kStrNoEntryForWord, Text(common::kStrNoEntryForWord));
      return false;
    }
    // The gap to the next entry counts the postings without reading them.
    if (first != -1 && (std::int64_t{index_.ReadLong(first - 4)} - first) / store::kPostingSize > kMostHits) {
      // The message wraps the word, converted from cp1252 to UTF-8, between the two string-table
      // texts.
      feedback_.Message(common::kStrTooFrequentBefore, Text(common::kStrTooFrequentBefore) +
                                                           common::Cp1252ToUtf8(criterion) +
                                                           Text(common::kStrTooFrequentAfter));
      return false;
    }
    // Only accepted criteria reach this line, so entry i - 1 always belongs to criterion i.
    firstPostings_.push_back(first);
    ProgressOf(i);
  }
  return true;
}

// Walks each present word's postings in turn and keeps those inside the scope. Duplicates across
// words are left for SortByKeyword and Publish. It stops with a message as soon as kMostHits hits
// are gathered, even in the middle of a word.
std::vector<std::int32_t> SearchRun::CollectAny() {
  std::vector<std::int32_t> hits;
  for (const std::int32_t first : firstPostings_) {
    if (first == -1) continue;
    for (store::PostingCursor cursor(index_, first, keywordCount_); !cursor.AtEnd(); cursor.Advance()) {
      if (!scope_.Passes(cursor.Current())) continue;
      hits.push_back(cursor.Current().Record);
      if (static_cast<std::int32_t>(hits.size()) == kMostHits) {
        feedback_.Message(common::kStrTooManyHits, Text(common::kStrTooManyHits));
        return hits;
      }
    }
    // The bar is set to 200 after each word, not raised step by step.
    feedback_.Progress(200);
  }
  return hits;
}

// Starts from the first criterion's in-scope postings. Each further word can only mark entries as
// removed, so the result keeps the first word's order. This relies on AND mode, where
// CheckCriteria has already refused any word at -1.
std::vector<std::int32_t> SearchRun::IntersectAll() {
  std::vector<std::int32_t> hits;
  for (store::PostingCursor cursor(index_, firstPostings_[0], keywordCount_); !cursor.AtEnd(); cursor.Advance())
    if (scope_.Passes(cursor.Current())) hits.push_back(cursor.Current().Record);
  feedback_.Progress(200);
  // Entries are marked rather than erased, so indices stay aligned with hits across every pass; a
  // removed entry still takes part in later walks.
  std::vector<bool> removed(hits.size(), false);
  for (int j = 2; j <= Count(); ++j) {
    // Both lists ascend, so one forward walk over the further word's postings
    // decides every entry.
    store::PostingCursor cursor(index_, firstPostings_[static_cast<std::size_t>(j - 1)], keywordCount_);
    // Example: hits 5, 9, 12 against postings 5, 7, 12. The cursor stops at 5, so 5 is kept. For 9
    // it passes 7 and stops at 12, so 9 is removed. Then 12 is kept.
    for (std::size_t k = 0; k < hits.size(); ++k) {
      while (!cursor.AtEnd() && cursor.Current().Record < hits[k]) cursor.Advance();
      if (cursor.Current().Record != hits[k]) removed[k] = true;
    }
    // Merging words 2..Count moves the bar from just above 200 up to 300.
    feedback_.Progress(200 + j * 100 / Count());
  }
  std::vector<std::int32_t> kept;
  for (std::size_t k = 0; k < hits.size(); ++k)
    if (!removed[k]) kept.push_back(hits[k]);
  return kept;
}

// Ordered by folded key, then stored keyword, then record number, so that entries with equal keys
// still sort the same way every time.
struct SortEntry {
  std::string key;           // accents and case folded
  std::string_view keyword;  // as stored, for a fixed order of ties
  std::int32_t record;

  bool operator<(const SortEntry& other) const {
    return std::tie(key, keyword, record) < std::tie(other.key, other.keyword, other.record);
  }
};

// In place, on positions lo..hi, with the pivot at lo/2 + hi/2. The last tie
// breaker is the record number, so that the copies of one entry end side by
// side and the de-duplication removes them all.
void QuickSort(std::vector<SortEntry>& items, int lo, int hi) {
  // Example: lo 1 and hi 4 give 0 + 2 = 2. For lo >= 1 the position always stays within lo..hi.
  const SortEntry pivot = items[static_cast<std::size_t>(lo / 2 + hi / 2)];
  const auto at = [&items](int k) -> SortEntry& { return items[static_cast<std::size_t>(k)]; };
  int i = lo, j = hi;
  // Hoare partition: i and j stop at entries on the wrong side of the pivot and swap them. An
  // entry equal to the pivot stops either scan, so neither runs past lo..hi.
  while (i <= j) {
    while (at(i) < pivot) ++i;
    while (pivot < at(j)) --j;
    if (i <= j) std::swap(at(i++), at(j--));
  }
  // After the loop j < i; the ranges lo..j and i..hi are sorted separately, and any entries
  // between them equal the pivot.
  if (lo < j) QuickSort(items, lo, j);
  if (i < hi) QuickSort(items, i, hi);
}

// Builds a folded sort key from each hit's trimmed keyword field, sorts, and writes the record
// numbers back in order. Fewer than two hits need no sorting.
void SearchRun::SortByKeyword(std::vector<std::int32_t>& hits) const {
  if (hits.size() < 2) return;
  // Position 0 stays unused so that the halves of the pivot rule are those of
  // positions counted from 1.
  std::vector<SortEntry> items(hits.size() + 1);
  for (std::size_t k = 0; k < hits.size(); ++k) {
    // Trimming keeps the blanks of the fixed-width field out of both the key and the tie break.
    const std::string_view keyword = common::TrimBlanks(keywords_.KeywordField(hits[k]));
    items[k + 1] = {common::SortKey(keyword), keyword, hits[k]};
  }
  QuickSort(items, 1, static_cast<int>(hits.size()));
  for (std::size_t k = 0; k < hits.size(); ++k) hits[k] = items[k + 1].record;
}

// Slot 0 of ResultList is a placeholder, so hits occupy items 1..ResultEnd - 1. With dropRepeats,
// a record equal to the one just appended is skipped. Example: hits 4, 4, 7 give ResultList 0, 4,
// 7 and ResultEnd 3.
void Publish(const std::vector<std::int32_t>& hits, bool dropRepeats, SearchToolState& state) {
  state.ResultList.assign(1, 0);
  for (const std::int32_t record : hits)
    if (!dropRepeats || state.ResultList.size() == 1 || state.ResultList.back() != record)
      state.ResultList.push_back(record);
  state.ResultEnd = static_cast<std::int32_t>(state.ResultList.size());
}

// The criteria of `state` checked, searched and published; throws StoreError
// on a damaged index before anything is published.
SearchEnd SearchCriteria(FullTextMode mode, SearchToolState& state, const store::KeywordFiles& keywords,
                         const store::FullTextFile& index, SearchFeedback& feedback) {
  // The scope is taken from state before any read, so the filter in force at the start applies to
  // the whole run.
  SearchRun run(state.Criteria, ScopeOf(state), keywords, index, feedback);
  if (!run.CheckCriteria(mode)) return SearchEnd::kRefused;
  std::vector<std::int32_t> hits = mode == FullTextMode::kAny ? run.CollectAny() : run.IntersectAll();
  // Only OR results are sorted; AND results keep the first word's posting order.
  if (mode == FullTextMode::kAny) run.SortByKeyword(hits);
  Publish(hits, mode == FullTextMode::kAny, state);
  return SearchEnd::kCompleted;
}

}  // namespace

// Example: "ab" gives (1 - 1) * 26 + 2 = 2 and "zz" gives 25 * 26 + 26 = 676. A one-letter word's
// missing second letter folds to 1, as "a" does.
int FullTextBucket(std::string_view word) {
  const int first = FoldInitial(word);
  const int second = FoldInitial(word.size() > 1 ? word.substr(1, 1) : std::string_view());
  return (first - 1) * 26 + second;
}

std::int32_t LookupWord(std::string_view criterion, const store::KeywordFiles& keywords,
                        const store::FullTextFile& index) {
  // The word is lower-cased here as well, so callers may pass any case; the bucket's chain is then
  // followed entry by entry.
  const std::string word = common::LowerCp1252(criterion);
  const store::BucketEntry bucket = keywords.ReadBucket(FullTextBucket(word));
  // A damaged chain could loop; no bucket holds more entries than the file has bytes.
  for (std::int32_t p = bucket.First; p != -1 && (p < bucket.Last || p == bucket.First);) {
    const store::WordEntry entry = index.ReadWordEntry(p);
    if (EqualsLowerCase(entry.Word, word)) return entry.FirstPosting;
    // A link that does not point forward ends the walk, so the chain is only ever followed in
    // ascending order.
    if (entry.Next <= p) break;
    p = entry.Next;
  }
  return -1;
}

// Example: "a, b" gives "a" and "b". Text without commas gives one piece, so the result is never
// empty.
std::vector<std::string> SplitCriteria(std::string_view text) {
  std::vector<std::string> criteria;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // npos as the length takes the rest of the text.
    const std::size_t length = comma == std::string_view::npos ? comma : comma - start;
    criteria.emplace_back(common::TrimBlanks(text.substr(start, length)));
    if (comma == std::string_view::npos) return criteria;
    start = comma + 1;
  }
}

SearchEnd RunFullTextSearch(std::string_view text, FullTextMode mode, SearchToolState& state,
                            const store::KeywordFiles& keywords, const store::FullTextFile& index,
                            SearchFeedback& feedback) {
  const std::string lower = common::LowerCp1252(common::TrimBlanks(text));
  if (lower.empty()) {
    feedback.Message(common::kStrNoSearchText, Text(common::kStrNoSearchText));
    return SearchEnd::kNotRun;
  }
  if (state.InternetArticles) {
    feedback.Message(common::kStrNoInternetFullText, Text(common::kStrNoInternetFullText));
    return SearchEnd::kNotRun;
  }
  state.Criteria = SplitCriteria(lower);
  SearchEnd end = SearchEnd::kRefused;
  // Too many criteria shows its message and leaves end at kRefused, but still falls through to the
  // nothing-found check below.
  if (state.Criteria.size() > kMostCriteria) {
    feedback.Message(common::kStrTooManyCriteria, Text(common::kStrTooManyCriteria));
  } else {
    try {
      end = SearchCriteria(mode, state, keywords, index, feedback);
    } catch (const store::StoreError&) {
      // "Nothing found" would only mislead after this message.
      feedback.Message(common::kStrIndexUnreadable, Text(common::kStrIndexUnreadable));
      // The bar is completed before returning, which skips the nothing-found message below.
      feedback.Progress(kProgressDone);
      return SearchEnd::kRefused;
    }
  }
  // The test is on ResultEnd, so after a refusal the previous results decide whether this message
  // appears.
  if (state.ResultEnd <= 1) feedback.Message(common::kStrNothingFound, Text(common::kStrNothingFound));
  feedback.Progress(kProgressDone);
  return end;
}

}  // namespace search
