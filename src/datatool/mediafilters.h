#pragma once
// The media filters of the search tool: the 15 entries of the media tree and the
// document types each of them lets into the keyword list.
#include <array>
#include <cstdint>

#include "store/treefile.h"

namespace datatool {

struct MediaFilter {
  const char* Name;    // UTF-8 node text
  std::uint8_t Image;  // icon in the viewer's outline image list
  std::uint32_t Types;  // bit t set: documents of type t are listed
};

// Index = filter number 0..14.
const std::array<MediaFilter, store::kMediaFilterCount>& MediaFilters();

// True when media filter `filter` selects documents of type `docType`; false for
// a filter or a type outside the tables.
bool MediaFilterMatches(int filter, int docType);

}  // namespace datatool
