#pragma once
// Builds the full-text index from the article texts. Postings name the
// keyword records of the run that lists everything (theme node 1, media filter
// 0), so every keyword of an article carries its words; they ascend because
// the builder walks that run in record order. Inside a bucket the chain starts
// with the most frequent words, which are the ones readers look up most.
#include <cstdint>
#include <string>
#include <vector>

#include "datatool/keywordbuilder.h"
#include "store/fulltextfile.h"
#include "store/treefile.h"

namespace datatool {

struct ArticleText {
  std::int32_t Position = 0;  // of the document in "varelo99.qdb"
  std::uint8_t DocType = 0;
  std::uint8_t Domain = 0;
  std::uint8_t SubDomain = 0;
  const std::string* Body = nullptr;  // cp1252 markup
};

// Documents of other types than these hold no running text.
bool HasFullText(int docType);

// The file's bytes and bucket records 1..676 (to be put first in the bucket file).
store::EncodedFullText BuildFullTextIndex(const std::vector<ArticleText>& articles,
                                          const std::vector<store::KeywordEntry>& keywords,
                                          const store::TreeRecord& everything);

}  // namespace datatool
