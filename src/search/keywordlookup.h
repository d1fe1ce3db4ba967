#pragma once
// Type-ahead lookup of keywords: the folded initials pick one bucket of the
// selected theme and media filter, and a forward scan inside it finds the first
// keyword that begins with the typed text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/documentrecord.h"
#include "store/documentstore.h"
#include "store/keywordfiles.h"
#include "store/treefile.h"

namespace search {

// The last lookup, so that typing on resumes where the shorter text matched.
struct SearchCache {
  std::string text;  // lower case
  bool valid = false;
  int theme = -1;
  int media = 0;
  std::int32_t record = 0;
};

// Folded first letter of a cp1252 text, 1..26: accents dropped, "ø" counts as
// "z", and anything that is not a plain letter afterwards as "a".
int FoldInitial(std::string_view cp1252);

// Keyword record of the first keyword of the run of (theme, media) that begins
// with `text`, or -1. `text` is turned to lower case, as callers expect. Throws
// StoreError when the files are damaged.
std::int32_t FindKeyword(std::string& text, int theme, int media,
                         const std::vector<store::TreeRecord>& themeTree,
                         const store::KeywordFiles& keywords, SearchCache& cache);

// The document of the first keyword of theme 1 and filter 0 that begins with
// `text`; a record of type 0 when there is none.
store::DocumentRecord FindDocumentByKeyword(std::string text, const std::vector<store::TreeRecord>& themeTree,
                                            const store::KeywordFiles& keywords,
                                            const store::DocumentStore& documents, SearchCache& cache);

}  // namespace search
