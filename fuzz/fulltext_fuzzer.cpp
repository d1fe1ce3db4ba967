// Arbitrary bytes as a full-text index: every bucket starts its chain at the
// first byte, so each lookup walks whatever the bytes say, and both kinds of
// search run over it with the word of the first entry among their criteria.
// Only a StoreError may come out.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "search/fulltextsearch.h"
#include "store/storeerror.h"

namespace {

struct Quiet : search::SearchFeedback {
  void Message(int, const std::string&) override {}
  void Progress(int) override {}
};

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& Folder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("savoria-ftr-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return folder;
}

const std::vector<store::KeywordEntry>& Keywords() {
  static const std::vector<store::KeywordEntry> keywords = [] {
    std::vector<store::KeywordEntry> all;
    for (int k = 0; k < 64; ++k) all.push_back({"mot " + std::to_string(k), k + 1, 1});
    return all;
  }();
  return keywords;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& folder = Folder();
  std::vector<store::BucketEntry> buckets(store::kFullTextBuckets, {1, static_cast<std::int32_t>(size) + 1});
  store::WriteKeywordFiles(folder, Keywords(), buckets);
  Write(folder + store::kFullTextFile, bytes);
  const std::string first = size > 1 ? bytes.substr(1, std::min<std::size_t>(data[0], size - 1)) : "mot";
  for (const bool any : {false, true}) {
    try {
      const store::KeywordFiles keywords(folder);
      const store::FullTextFile index(folder);
      search::SearchToolState state;
      Quiet quiet;
      const auto mode = any ? search::FullTextMode::kAny : search::FullTextMode::kAll;
      search::RunFullTextSearch(first + ", " + first + ", ab", mode, state, keywords, index, quiet);
      search::RunFullTextSearch(first, mode, state, keywords, index, quiet);
    } catch (const store::StoreError&) {
    }
  }
  return 0;
}
