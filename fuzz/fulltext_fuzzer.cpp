// Arbitrary bytes as a full-text index: every bucket starts its chain at the
// first byte, so each lookup walks whatever the bytes say, and both kinds of
// search run over it with the word of the first entry among their criteria.
// Nothing may come out of a search (a damaged index is a message), and every
// result must be a keyword record the list can read when it draws the row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzfolder.h"
#include "search/fulltextsearch.h"
#include "store/storeerror.h"

namespace {

struct Quiet : search::SearchFeedback {
  void Message(int, const std::string&) override {}
  void Progress(int) override {}
};

const std::vector<store::KeywordEntry>& Keywords() {
  static const std::vector<store::KeywordEntry> keywords = [] {
    std::vector<store::KeywordEntry> all;
    for (int k = 0; k < 64; ++k) all.push_back({"mot " + std::to_string(k), k + 1, 1});
    return all;
  }();
  return keywords;
}

void CheckResults(const search::SearchToolState& state, const store::KeywordFiles& keywords) {
  try {
    for (std::int32_t k = 1; k < state.ResultEnd; ++k) keywords.ReadKeyword(state.ResultList[static_cast<std::size_t>(k)]);
  } catch (const store::StoreError&) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<store::BucketEntry> buckets(store::kFullTextBuckets, {1, static_cast<std::int32_t>(size) + 1});
  store::WriteKeywordFiles(fuzz::Folder(), Keywords(), buckets);
  fuzz::Write(store::kFullTextFile, bytes);
  const std::string first = size > 1 ? bytes.substr(1, std::min<std::size_t>(data[0], size - 1)) : "mot";
  const store::KeywordFiles keywords(fuzz::Folder());
  const store::FullTextFile index(fuzz::Folder());
  for (const auto mode : {search::FullTextMode::kAll, search::FullTextMode::kAny}) {
    search::SearchToolState state;
    Quiet quiet;
    for (const std::string& text : {first + ", " + first + ", ab", first}) {
      search::RunFullTextSearch(text, mode, state, keywords, index, quiet);
      CheckResults(state, keywords);
    }
  }
  return 0;
}
