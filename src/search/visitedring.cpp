/*
 * Stores idents in a fixed ring: Add skips any ident already present, and otherwise overwrites the
 * slot after cursor_, wrapping from 200 back to 1.
 */
#include "search/visitedring.h"

#include <algorithm>

namespace search {

void VisitedRing::Add(std::int32_t ident) {
  if (std::find(idents_.begin(), idents_.end(), ident) != idents_.end()) return;
  cursor_ = cursor_ % kSize + 1;
  idents_[cursor_ - 1] = ident;
}

bool VisitedRing::Contains(std::int32_t ident) const {
  return ident > 0 && std::find(idents_.begin(), idents_.end(), ident) != idents_.end();
}

}  // namespace search
