/*
 * Builds the keyword index. All keywords are sorted once into bucket order. Then, for every theme
 * node and each media filter, the keywords the node admits form a run appended to the keyword
 * records. Each run gets its own block of buckets giving the first and last record for each
 * two-letter initial. The run's RangeStart, RangeEnd and BucketBase are written back into that
 * node's slot for the filter.
 */
#include "datatool/keywordbuilder.h"

#include <algorithm>
#include <tuple>

#include "common/letters.h"
#include "datatool/mediafilters.h"
#include "search/keywordlookup.h"

namespace datatool {
namespace {

struct SortedKeyword {
  int bucket;  // 0..675
  std::string lower;
  const KeywordSource* source;
};

int BucketOf(const std::string& keyword) {
  const int a = search::FoldInitial(keyword);
  const int b = search::FoldInitial(keyword.size() > 1 ? std::string_view(keyword).substr(1) : std::string_view());
  // FoldInitial gives 1..26 here, so initials b and c map to (2 - 1) × 26 + (3 - 1) = 28.
  return (a - 1) * 26 + (b - 1);
}

bool InNode(const KeywordSource& s, const store::TreeRecord& node, int filter) {
  // A node filter of 0 accepts any domain or subdomain.
  return (node.DomainFilter == 0 || node.DomainFilter == s.Domain) &&
         (node.SubDomainFilter == 0 || node.SubDomainFilter == s.SubDomain) &&
         MediaFilterMatches(filter, s.DocType);
}

std::vector<SortedKeyword> SortAll(const std::vector<KeywordSource>& sources) {
  std::vector<SortedKeyword> all;
  all.reserve(sources.size());
  for (const auto& s : sources) all.push_back({BucketOf(s.Keyword), common::LowerCp1252(s.Keyword), &s});
  // Bucket is the first key, so each bucket's keywords are contiguous. Exact spelling and position
  // come last, so the order is fully determined.
  std::sort(all.begin(), all.end(), [](const SortedKeyword& x, const SortedKeyword& y) {
    return std::tie(x.bucket, x.lower, x.source->Keyword, x.source->Position) <
           std::tie(y.bucket, y.lower, y.source->Keyword, y.source->Position);
  });
  // The same keyword for the same document once only.
  all.erase(std::unique(all.begin(), all.end(), [](const SortedKeyword& x, const SortedKeyword& y) {
              return x.source->Keyword == y.source->Keyword && x.source->Position == y.source->Position;
            }), all.end());
  return all;
}

class IndexWriter {
 public:
  explicit IndexWriter(KeywordIndex& index) : index_(index) {
    // The first kFullTextBuckets entries are left empty, so every run's base comes after them.
    index_.buckets.assign(store::kFullTextBuckets, store::BucketEntry{});
  }

  // Appends the run and its buckets; returns {RangeStart, RangeEnd, BucketBase}.
  std::tuple<std::int32_t, std::int32_t, std::int32_t> AddRun(const std::vector<const SortedKeyword*>& run) {
    // Records are numbered from 1: record n is keywords[n - 1], so the run starts at size + 1.
    const auto start = Next(index_.keywords.size());
    // An empty run has RangeStart equal to RangeEnd. All empty runs share one block of untouched
    // buckets, allocated on first use.
    if (run.empty()) return {start, start, EmptyBlock()};
    const auto base = static_cast<std::int32_t>(index_.buckets.size());
    index_.buckets.resize(index_.buckets.size() + store::kBucketsPerRun);
    for (const SortedKeyword* k : run) {
      const std::int32_t record = Next(index_.keywords.size());
      index_.keywords.push_back({k->source->Keyword, k->source->Position, k->source->DocType});
      store::BucketEntry& bucket = index_.buckets[static_cast<std::size_t>(base + k->bucket)];
      // A bucket whose First is still -1 takes this record. Since the run is sorted, First..Last
      // covers exactly that bucket's records.
      if (bucket.First == -1) bucket.First = record;
      bucket.Last = record;
    }
    // RangeEnd is exclusive: one past the run's last record.
    return {start, Next(index_.keywords.size()), base};
  }

 private:
  static std::int32_t Next(std::size_t count) { return static_cast<std::int32_t>(count) + 1; }

  std::int32_t EmptyBlock() {
    if (emptyBase_ < 0) {
      emptyBase_ = static_cast<std::int32_t>(index_.buckets.size());
      index_.buckets.resize(index_.buckets.size() + store::kBucketsPerRun);
    }
    return emptyBase_;
  }

  KeywordIndex& index_;
  std::int32_t emptyBase_ = -1;
};

}  // namespace

KeywordIndex BuildKeywordIndex(const std::vector<KeywordSource>& sources,
                               std::vector<store::TreeRecord>& themes) {
  const std::vector<SortedKeyword> all = SortAll(sources);
  KeywordIndex index;
  IndexWriter writer(index);
  std::vector<const SortedKeyword*> run;
  // Updates `themes` in place. Each node gets kMediaFilterCount runs, and each run scans all
  // keywords, so a keyword is copied once into every run that admits it.
  for (auto& node : themes) {
    for (int m = 0; m < store::kMediaFilterCount; ++m) {
      run.clear();
      for (const auto& k : all)
        if (InNode(*k.source, node, m)) run.push_back(&k);
      const auto slot = static_cast<std::size_t>(m);
      std::tie(node.RangeStart[slot], node.RangeEnd[slot], node.BucketBase[slot]) = writer.AddRun(run);
    }
  }
  return index;
}

}  // namespace datatool
