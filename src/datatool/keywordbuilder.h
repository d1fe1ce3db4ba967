#pragma once
// Builds the keyword index: for every theme node and media filter, the run of
// keywords its list shows, and the 676 buckets of folded initials over it.
//
// Order inside a run: by folded first letter, then folded second letter (so each
// bucket is one stretch of the run), then by the lower-case keyword byte by byte,
// so that keywords sharing a typed prefix stand together and a forward scan
// from the bucket's start meets the first of them.
#include <cstdint>
#include <string>
#include <vector>

#include "store/keywordfiles.h"
#include "store/treefile.h"

namespace datatool {

struct KeywordSource {
  std::string Keyword;  // cp1252, at most 30 bytes
  std::int32_t Position = 0;
  std::uint8_t DocType = 0;
  std::uint8_t Domain = 0;
  std::uint8_t SubDomain = 0;
};

struct KeywordIndex {
  std::vector<store::KeywordEntry> keywords;  // records 1, 2, ...
  std::vector<store::BucketEntry> buckets;    // records 1, 2, ...; 1..676 left to the full text
};

// Fills RangeStart, RangeEnd and BucketBase of every theme node (themes[0] is
// node 1). Runs without keywords share one block of empty buckets.
KeywordIndex BuildKeywordIndex(const std::vector<KeywordSource>& sources,
                               std::vector<store::TreeRecord>& themes);

}  // namespace datatool
