/*
 * Widens the run from the given index in both directions while neighbouring segments share its
 * target, stopping at the span's ends.
 */
#include "hypertext/linkrun.h"

namespace hypertext {

LinkRun RunAround(std::span<const Segment> segments, std::size_t index) {
  const std::int32_t target = segments[index].target;
  LinkRun run{index, index};
  while (run.last + 1 < segments.size() && segments[run.last + 1].target == target) ++run.last;
  while (run.first > 0 && segments[run.first - 1].target == target) --run.first;
  return run;
}

}  // namespace hypertext
