/*
 * Builds the full-text index. First, each article's words are numbered through a Vocabulary. Next,
 * the keyword records of the "everything" run are walked in order, and each record whose document
 * has text adds one posting to each of that article's word numbers. Finally, words with postings
 * are grouped into the 676 buckets, ordered by frequency, and encoded.
 */
#include "datatool/fulltextbuilder.h"

#include <algorithm>
#include <unordered_map>

#include "datatool/articlewords.h"
#include "datatool/mediafilters.h"
#include "search/fulltextsearch.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

// The most specific media filter of a type: the first after "everything".
std::uint8_t MediaOf(int docType) {
  // Filter 0 is skipped because it lists everything. The first later filter that matches wins, and
  // the result is 0 when none do.
  for (int f = 1; f < store::kMediaFilterCount; ++f)
    if (MediaFilterMatches(f, docType)) return static_cast<std::uint8_t>(f);
  return 0;
}

// Words by number, so that each article keeps its words as small integers.
class Vocabulary {
 public:
  std::uint32_t Number(std::string&& word) {
    // Only a first sighting adds the word and takes the next free number, so every number is an
    // index into words_.
    const auto [it, added] = numbers_.try_emplace(std::move(word), static_cast<std::uint32_t>(words_.size()));
    if (added) words_.push_back({it->first, {}});
    return it->second;
  }
  std::vector<store::IndexedWord>& Words() { return words_; }

 private:
  std::unordered_map<std::string, std::uint32_t> numbers_;
  std::vector<store::IndexedWord> words_;
};

store::WordsByBucket ChainOrder(const std::vector<store::IndexedWord>& words) {
  store::WordsByBucket buckets;
  for (const auto& w : words)
    if (!w.Postings.empty())
      buckets[static_cast<std::size_t>(search::FullTextBucket(w.Word) - 1)].push_back(&w);
  for (auto& chain : buckets)
    std::sort(chain.begin(), chain.end(), [](const store::IndexedWord* a, const store::IndexedWord* b) {
      // Longer posting lists come first, and ties are broken by word, so the chain order is fully
      // determined.
      if (a->Postings.size() != b->Postings.size()) return a->Postings.size() > b->Postings.size();
      return a->Word < b->Word;
    });
  return buckets;
}

}  // namespace

bool HasFullText(int docType) { return docType == store::kArticle || docType == store::kBackgroundArticle; }

store::EncodedFullText BuildFullTextIndex(const std::vector<ArticleText>& articles,
                                          const std::vector<store::KeywordEntry>& keywords,
                                          const store::TreeRecord& everything) {
  Vocabulary vocabulary;
  // Keyed by document position, because a keyword record carries only the position of its
  // document.
  std::unordered_map<std::int32_t, std::pair<const ArticleText*, std::vector<std::uint32_t>>> byPosition;
  for (const ArticleText& a : articles) {
    if (!HasFullText(a.DocType) || a.Body == nullptr) continue;
    auto& [article, numbers] = byPosition[a.Position];
    article = &a;
    for (std::string& word : ArticleWords(*a.Body)) numbers.push_back(vocabulary.Number(std::move(word)));
  }
  std::vector<store::IndexedWord>& words = vocabulary.Words();
  // Clamps the run to valid 1-based record numbers. With 500 keywords and a RangeEnd of 600, the
  // walk stops before record 501.
  const auto first = std::max(everything.RangeStart[0], 1);
  const auto end = std::min(everything.RangeEnd[0], static_cast<std::int32_t>(keywords.size()) + 1);
  for (std::int32_t record = first; record < end; ++record) {
    // Record numbers start at 1, while the keywords vector starts at 0.
    const auto found = byPosition.find(keywords[static_cast<std::size_t>(record - 1)].Position);
    if (found == byPosition.end()) continue;
    const ArticleText& a = *found->second.first;
    const store::Posting posting{a.Domain, a.SubDomain, MediaOf(a.DocType), record};
    for (const std::uint32_t n : found->second.second) words[n].Postings.push_back(posting);
  }
  return store::EncodeFullText(ChainOrder(words));
}

}  // namespace datatool
