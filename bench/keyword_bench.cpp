// Type-ahead on a synthetic encyclopedia of 80,000 documents: FindKeyword for
// each keystroke of a six-letter prefix, reading the index files, next to a
// binary search over the same keywords held in memory, in the same run.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/letters.h"
#include "datatool/synthcommand.h"
#include "search/keywordlookup.h"
#include "store/keywordfiles.h"
#include "store/treefile.h"
#include "synthcorpus.h"

namespace {


// Holds the theme tree and keyword files for FindKeyword, a sorted lower-case copy of the same
// keywords for the in-memory peer, and 1,000 prefixes drawn from that copy.
struct Corpus {
  std::string data;
  std::vector<store::TreeRecord> themes;
  store::KeywordFiles files;
  std::vector<std::string> inMemory;  // lower case, sorted: the peer's copy
  std::vector<std::string> prefixes;  // six letters each, taken from real keywords

  Corpus() {
    const auto folder = bench::SyntheticCorpus();
    data = (folder / "data").string() + "/";
    themes = store::ReadTreeFile(data, store::kThemeTreeStem);
    files = store::KeywordFiles(data);
    // Reads the half-open range [RangeStart[0], RangeEnd[0]) of theme record 1.
    for (auto r = themes[1].RangeStart[0]; r < themes[1].RangeEnd[0]; ++r) {
      std::string k = common::LowerCp1252(files.ReadKeyword(r).Keyword);
      // Trailing spaces are cut; a keyword made only of spaces becomes empty, since npos + 1 wraps
      // to 0.
      inMemory.push_back(k.substr(0, k.find_last_not_of(' ') + 1));
    }
    std::sort(inMemory.begin(), inMemory.end());
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, inMemory.size() - 1);
    // Draws are repeated until 1,000 keywords of six letters or more have been found; shorter ones
    // are skipped, and duplicate prefixes may occur.
    while (prefixes.size() < 1000) {
      const std::string& k = inMemory[pick(random)];
      if (k.size() >= 6) prefixes.push_back(k.substr(0, 6));
    }
  }
};

const Corpus& TheCorpus() {
  static const Corpus corpus;
  return corpus;
}

// One iteration types one prefix letter by letter; time is per keystroke.
void TypeAhead(benchmark::State& state, bool keepCache) {
  const Corpus& c = TheCorpus();
  // With keepCache, the cache lives across keystrokes and prefixes, so each lookup can reuse work
  // from earlier ones.
  search::SearchCache cache;
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const std::string& prefix = c.prefixes[i++ % c.prefixes.size()];
    if (!keepCache) cache = {};
    for (std::size_t n = 1; n <= prefix.size(); ++n) {
      std::string text = prefix.substr(0, n);
      // Cleared before every keystroke, so each FindKeyword call starts from an empty cache.
      if (!keepCache) cache = {};
      // A keystroke counts as found when FindKeyword returns a value above zero.
      found += search::FindKeyword(text, 1, 0, c.themes, c.files, cache) > 0;
    }
  }
  benchmark::DoNotOptimize(found);
  // Six keystrokes per iteration, matching the six-letter prefixes.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 6);
  // Inverting the rate gives time per keystroke: 6,000 keystrokes in 0.06 s report 10 µs.
  state.counters["per_keystroke_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FindKeywordWithCache(benchmark::State& state) { TypeAhead(state, true); }
void BM_FindKeywordWithoutCache(benchmark::State& state) { TypeAhead(state, false); }

// The peer: lower_bound finds the first keyword not below the typed text, and it matches when its
// first n letters equal that text.
void BM_InMemoryLowerBound(benchmark::State& state) {
  const Corpus& c = TheCorpus();
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const std::string& prefix = c.prefixes[i++ % c.prefixes.size()];
    for (std::size_t n = 1; n <= prefix.size(); ++n) {
      const std::string text = prefix.substr(0, n);
      const auto it = std::lower_bound(c.inMemory.begin(), c.inMemory.end(), text);
      // compare(0, n, text) returns nonzero when the keyword is shorter than n, so "pa" never
      // matches "p".
      found += it != c.inMemory.end() && it->compare(0, n, text) == 0;
    }
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 6);
  state.counters["per_keystroke_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FindKeywordWithCache);
BENCHMARK(BM_FindKeywordWithoutCache);
BENCHMARK(BM_InMemoryLowerBound);

}  // namespace

BENCHMARK_MAIN();
