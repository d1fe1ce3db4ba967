#include "search/keywordlookup.h"

#include <algorithm>

#include "common/letters.h"

namespace search {
namespace {

// Base letters of the cp1252 codes 0xC0..0xFF after lower-casing ('\0': none).
constexpr char kBaseLetters[] =
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0s"
    "aaaaaa\0ceeeeiiii" "\0nooooo\0zuuuuy\0\0";

char BaseLetter(char c) {
  const auto b = static_cast<unsigned char>(common::LowerCp1252(c));
  if (b >= 0xC0) {
    const char base = kBaseLetters[b - 0xC0];
    return base != '\0' ? base : static_cast<char>(b);
  }
  return static_cast<char>(b);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// Compares the start of a stored keyword field with a lower-case text.
bool KeywordBegins(const char* field, std::string_view lower) {
  for (std::size_t j = 0; j < lower.size(); ++j)
    if (common::LowerCp1252(field[j]) != lower[j]) return false;
  return true;
}

// Records per read: small first, since the match is usually near where the
// scan starts, then larger, so that a long bucket costs a few reads only.
constexpr std::int32_t kFirstScanBlock = 8;
constexpr std::int32_t kLargestScanBlock = 256;

}  // namespace

int FoldInitial(std::string_view text) {
  const char c = text.empty() ? '\0' : BaseLetter(text[0]);
  return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 1;
}

std::int32_t FindKeyword(std::string& text, int theme, int media,
                         const std::vector<store::TreeRecord>& themeTree,
                         const store::KeywordFiles& keywords, SearchCache& cache) {
  text = common::LowerCp1252(text);
  if (theme < 1 || theme >= static_cast<int>(themeTree.size()) || media < 0 ||
      media >= store::kMediaFilterCount)
    return -1;
  const int a = FoldInitial(text + "aa");
  const int b = FoldInitial(text.size() > 1 ? std::string_view(text).substr(1) : std::string_view());
  const auto& node = themeTree[static_cast<std::size_t>(theme)];
  const store::BucketEntry bucket =
      keywords.ReadBucket(std::int64_t{node.BucketBase[static_cast<std::size_t>(media)]} + a * 26 + b - 26);
  if (bucket.First == -1) return -1;
  std::int32_t i = bucket.First;
  if (cache.valid && cache.theme == theme && cache.media == media && cache.text.size() > 2 &&
      StartsWith(text, cache.text))
    i = cache.record;
  cache.valid = false;
  // A text longer than the keyword field can never match.
  for (std::int32_t block = kFirstScanBlock; text.size() <= store::kKeywordWidth && i <= bucket.Last;
       block = std::min(block * 4, kLargestScanBlock)) {
    // The ends come from the file: their distance can exceed 32 bits.
    const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(block, std::int64_t{bucket.Last} - i + 1));
    const std::string records = keywords.ReadKeywordBlock(i, count);
    for (std::int32_t k = 0; k < count; ++k, ++i) {
      if (KeywordBegins(records.data() + static_cast<std::size_t>(k) * store::kKeywordRecordSize, text)) {
        cache = {text, true, theme, media, i};
        return i;
      }
    }
  }
  cache.text = text;
  cache.theme = theme;
  cache.media = media;
  return -1;
}

store::DocumentRecord FindDocumentByKeyword(std::string text, const std::vector<store::TreeRecord>& themeTree,
                                            const store::KeywordFiles& keywords,
                                            const store::DocumentStore& documents, SearchCache& cache) {
  const std::int32_t record = FindKeyword(text, 1, 0, themeTree, keywords, cache);
  if (record == -1) return {};
  return documents.ReadDocumentAt(keywords.ReadKeyword(record).Position);
}

}  // namespace search
