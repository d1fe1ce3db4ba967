// Arbitrary bytes as the keyword index: a bucket base (long), the length of
// "varelo99.qix" (two bytes, low first) and its bytes, then "varelo99.lut".
// Texts are typed on one letter at a time, as in the search box, over one
// theme node with that base, so that the lookup cache is used as well. Only a
// StoreError may come out; a keyword found must begin with the text typed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/letters.h"
#include "fuzzfolder.h"
#include "search/keywordlookup.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace {

constexpr std::size_t kHeader = 6;

void TypeOn(std::string_view word, const std::vector<store::TreeRecord>& themes, const store::KeywordFiles& keywords,
            search::SearchCache& cache) {
  for (std::size_t n = 0; n <= word.size(); ++n) {
    std::string text(word.substr(0, n));
    try {
      const std::int32_t record = search::FindKeyword(text, 1, 0, themes, keywords, cache);
      if (record == -1) continue;
      const std::string keyword = common::LowerCp1252(keywords.ReadKeyword(record).Keyword);
      if (!keyword.starts_with(text)) __builtin_trap();
    } catch (const store::StoreError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t bucketSize = std::min<std::size_t>(data[4] | std::size_t{data[5]} << 8, size - kHeader);
  const std::string_view lut = bytes.substr(kHeader + bucketSize);
  fuzz::Write(store::kBucketFile, bytes.substr(kHeader, bucketSize));
  fuzz::Write(store::kKeywordFile, lut);
  std::vector<store::TreeRecord> themes(2);
  themes[1].Level = 1;
  themes[1].BucketBase[0] = store::GetLong(data);
  const store::KeywordFiles keywords(fuzz::Folder());
  search::SearchCache cache;
  for (const std::string_view word : {std::string_view("abcd"), lut.substr(0, 6), std::string_view("ABC")})
    TypeOn(word, themes, keywords, cache);
  return 0;
}
