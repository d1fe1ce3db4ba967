#pragma once
// A link is the run of consecutive segments that share one non-zero target;
// hit testing highlights and clears a link as a whole run.
#include <cstddef>
#include <span>

#include "hypertext/segment.h"

namespace hypertext {

struct LinkRun {
  std::size_t first = 0;
  std::size_t last = 0;  // inclusive
  bool Contains(std::size_t index) const { return index >= first && index <= last; }
};

// The run around `index`, which must lie inside `segments`.
LinkRun RunAround(std::span<const Segment> segments, std::size_t index);

}  // namespace hypertext
