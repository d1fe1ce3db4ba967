// Full-text search on the synthetic encyclopedia of 80,000 documents: AND of
// two and of three common words, OR of three words, each next to Xapian
// holding the same words of the same articles as boolean terms, queried
// without ranking (AND in document order, OR sorted by keyword), in the same
// run. Both indexes are opened once, as the viewer keeps its files open; both
// give the same entries, which the set-up checks before anything is timed.
// The counters report the size of each index on disk.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <xapian.h>

#include "common/letters.h"
#include "common/sortkey.h"
#include "datatool/articlewords.h"
#include "datatool/fulltextbuilder.h"
#include "search/fulltextsearch.h"
#include "store/documentstore.h"
#include "store/fulltextfile.h"
#include "store/keywordfiles.h"
#include "store/treefile.h"
#include "synthcorpus.h"

namespace {

struct Quiet : search::SearchFeedback {
  void Message(int, const std::string&) override {}
  void Progress(int) override {}
};

std::string Trimmed(const std::string& keyword) { return keyword.substr(0, keyword.find_last_not_of(' ') + 1); }

std::uintmax_t FolderSize(const std::filesystem::path& folder) {
  std::uintmax_t size = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) size += entry.file_size();
  return size;
}

// Xapian document i is keyword record i of the run that lists everything, with
// the words of its article as boolean terms and its sort key as value 0.
void BuildXapian(const std::filesystem::path& folder, const std::string& data) {
  const auto themes = store::ReadTreeFile(data, store::kThemeTreeStem);
  const store::KeywordFiles keywords(data);
  const store::DocumentStore documents(data);
  Xapian::WritableDatabase db(folder.string(), Xapian::DB_CREATE_OR_OVERWRITE);
  std::map<std::int32_t, std::vector<std::string>> wordsAt;  // by document position
  for (std::int32_t r = themes[1].RangeStart[0]; r < themes[1].RangeEnd[0]; ++r) {
    const store::KeywordEntry entry = keywords.ReadKeyword(r);
    auto& words = wordsAt[entry.Position];
    if (words.empty()) {
      const store::DocumentRecord d = documents.ReadDocumentAt(entry.Position);
      if (datatool::HasFullText(d.DocType)) words = datatool::ArticleWords(d.Body);
    }
    Xapian::Document doc;
    for (const auto& w : words) doc.add_boolean_term(w);
    doc.add_value(0, common::SortKey(common::LowerCp1252(Trimmed(entry.Keyword))));
    db.replace_document(static_cast<Xapian::docid>(r), doc);
  }
  db.commit();
}

struct Corpus {
  std::string data;
  search::SearchToolState state;
  store::KeywordFiles keywords;
  store::FullTextFile index;
  std::unique_ptr<Xapian::Database> xapian;
  std::vector<std::string> common;  // below the limit, most postings first
  std::vector<std::string> rarer;   // about 600 postings: three stay under the OR cut together
  double ourBytes = 0, xapianBytes = 0;

  Corpus() {
    const auto folder = bench::SyntheticCorpus();
    data = (folder / "data").string() + "/";
    state.ThemeTree = store::ReadTreeFile(data, store::kThemeTreeStem);
    keywords = store::KeywordFiles(data);
    index = store::FullTextFile(data);
    const auto xapianFolder = folder / "xapian";
    if (!std::filesystem::exists(xapianFolder / "iamglass")) BuildXapian(xapianFolder, data);
    xapian = std::make_unique<Xapian::Database>(xapianFolder.string());
    ourBytes = static_cast<double>(std::filesystem::file_size(folder / "data" / store::kFullTextFile) +
                                   store::kFullTextBuckets * store::kKeywordRecordSize);
    xapianBytes = static_cast<double>(FolderSize(xapianFolder));
    PickWords();
  }

  // Every word of the index with its number of postings.
  void PickWords() {
    std::vector<std::pair<std::int32_t, std::string>> counted;
    for (std::int32_t b = 1; b <= store::kFullTextBuckets; ++b) {
      const store::BucketEntry bucket = keywords.ReadBucket(b);
      for (std::int32_t p = bucket.First; p != -1 && p < bucket.Last;) {
        const store::WordEntry e = index.ReadWordEntry(p);
        counted.emplace_back((e.Next - e.FirstPosting) / store::kPostingSize - 1, std::string(e.Word));
        p = e.Next;
      }
    }
    std::sort(counted.rbegin(), counted.rend());
    for (const auto& [count, word] : counted) {
      if (count < search::kMostHits && common.size() < 3) common.push_back(word);
      if (count <= 620 && rarer.size() < 3) rarer.push_back(word);
    }
  }

  std::vector<std::int32_t> Ours(const std::vector<std::string>& words, search::FullTextMode mode) {
    std::string text;
    for (const auto& w : words) text += (text.empty() ? "" : ", ") + w;
    Quiet quiet;
    search::RunFullTextSearch(text, mode, state, keywords, index, quiet);
    return {state.ResultList.begin() + 1, state.ResultList.begin() + std::max(1, state.ResultEnd)};
  }

  std::vector<std::int32_t> Xapians(const std::vector<std::string>& words, search::FullTextMode mode) const {
    Xapian::Enquire enquire(*xapian);
    const bool all = mode == search::FullTextMode::kAll;
    enquire.set_query(Xapian::Query(all ? Xapian::Query::OP_AND : Xapian::Query::OP_OR, words.begin(), words.end()));
    enquire.set_weighting_scheme(Xapian::BoolWeight());
    if (all) enquire.set_docid_order(Xapian::Enquire::ASCENDING);
    else enquire.set_sort_by_value(0, false);
    const Xapian::MSet matches = enquire.get_mset(0, all ? xapian->get_doccount() : search::kMostHits);
    std::vector<std::int32_t> records;
    records.reserve(matches.size());
    for (auto it = matches.begin(); it != matches.end(); ++it) records.push_back(static_cast<std::int32_t>(*it));
    return records;
  }

  // Both engines must list the same entries before either is timed.
  void Check(const std::vector<std::string>& words, search::FullTextMode mode) {
    auto ours = Ours(words, mode), theirs = Xapians(words, mode);
    if (mode == search::FullTextMode::kAny) {
      std::sort(ours.begin(), ours.end());
      std::sort(theirs.begin(), theirs.end());
    }
    if (ours.empty() || ours != theirs) {
      std::fprintf(stderr, "fulltext_bench: the two indexes disagree (%zu and %zu entries)\n", ours.size(),
                   theirs.size());
      std::exit(1);
    }
  }
};

Corpus& TheCorpus() {
  static Corpus corpus;
  return corpus;
}

std::vector<std::string> Words(const std::vector<std::string>& from, std::size_t n) {
  return {from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n)};
}

enum class Engine { kOurs, kXapian };

void Search(benchmark::State& state, Engine engine, const std::vector<std::string>& words, search::FullTextMode mode) {
  Corpus& c = TheCorpus();
  c.Check(words, mode);
  std::size_t results = 0;
  for (auto _ : state) {
    results = (engine == Engine::kOurs ? c.Ours(words, mode) : c.Xapians(words, mode)).size();
    benchmark::DoNotOptimize(results);
  }
  state.counters["results"] = static_cast<double>(results);
  state.counters["index_MB"] = (engine == Engine::kOurs ? c.ourBytes : c.xapianBytes) / 1e6;
}

constexpr auto kAll = search::FullTextMode::kAll;
constexpr auto kAny = search::FullTextMode::kAny;
void BM_And2_Ours(benchmark::State& s) { Search(s, Engine::kOurs, Words(TheCorpus().common, 2), kAll); }
void BM_And2_Xapian(benchmark::State& s) { Search(s, Engine::kXapian, Words(TheCorpus().common, 2), kAll); }
void BM_And3_Ours(benchmark::State& s) { Search(s, Engine::kOurs, Words(TheCorpus().common, 3), kAll); }
void BM_And3_Xapian(benchmark::State& s) { Search(s, Engine::kXapian, Words(TheCorpus().common, 3), kAll); }
void BM_Or3_Ours(benchmark::State& s) { Search(s, Engine::kOurs, Words(TheCorpus().rarer, 3), kAny); }
void BM_Or3_Xapian(benchmark::State& s) { Search(s, Engine::kXapian, Words(TheCorpus().rarer, 3), kAny); }

BENCHMARK(BM_And2_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_And2_Xapian)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_And3_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_And3_Xapian)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Or3_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Or3_Xapian)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
