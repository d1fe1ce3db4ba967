// Hit testing on the committed layout: links, words, the hover highlight, the
// link enumeration and following a link.
#include <algorithm>

#include "common/letters.h"
#include "hypertext/hypertextclass.h"
#include "hypertext/linkrun.h"
#include "hypertext/narrow.h"

namespace hypertext {
namespace {

// Left and right edges belong to a link, so that the pointer never falls
// between two link words; the top edge belongs to neither test.
bool OnLink(const Segment& s, int x, int y) {
  return y > s.y && y < std::int64_t{s.y} + s.height && x >= s.x && x <= std::int64_t{s.x} + s.width;
}

bool OnWord(const Segment& s, int x, int y) {
  return y > s.y && y < std::int64_t{s.y} + s.height && x > s.x && x < std::int64_t{s.x} + s.width;
}

}  // namespace

std::int32_t HyperTextClass::GetLink(int x, int y) {
  std::int32_t result = kNoTarget;
  int hover = -1;
  for (std::size_t i = 0; i < segmentCount_; ++i) {
    if (!OnLink(segments_[i], x, y)) continue;
    result = segments_[i].target;
    if (result == kNoTarget) continue;
    DrawRun(i, true);
    hover = static_cast<int>(i);
  }
  if (hover == hoverIndex_) return result;
  // Another word of the same link keeps the highlight just drawn.
  const bool sameRun = hover != -1 && hoverIndex_ != -1 &&
                       RunAround(Segments(), static_cast<std::size_t>(hover)).Contains(static_cast<std::size_t>(hoverIndex_));
  if (!sameRun) ClearLinks();
  hoverIndex_ = static_cast<std::int16_t>(hover);
  return result;
}

std::string HyperTextClass::GetWord(int x, int y) const {
  std::string word;
  for (const Segment& segment : Segments())
    if (OnWord(segment, x, y)) word = segment.text;
  return word;
}

// A hover index left from a longer layout is out of range and names no link.
void HyperTextClass::ClearLinks() {
  if (hoverIndex_ < 0 || static_cast<std::size_t>(hoverIndex_) >= segmentCount_) return;
  DrawRun(static_cast<std::size_t>(hoverIndex_), false);
}

// From `index` to the run's end, then back from just before `index` to its start.
void HyperTextClass::DrawRun(std::size_t index, bool highlight) {
  const LinkRun run = RunAround(Segments(), index);
  for (std::size_t i = index; i <= run.last; ++i) RenderSingle(static_cast<int>(i), highlight);
  for (std::size_t i = index; i > run.first; --i) RenderSingle(static_cast<int>(i - 1), highlight);
}

// The web address is the segment's own text, so a click on its left edge,
// which GetWord does not count, still opens it.
void HyperTextClass::FollowLink(int segment, LinkActions& actions) const {
  if (segment < 0 || static_cast<std::size_t>(segment) >= segmentCount_) return;
  const Segment& link = segments_[static_cast<std::size_t>(segment)];
  if (link.target == kWebTarget) {
    actions.OpenWebAddress(std::string(common::TrimBlanks(link.text)));
  } else if (link.target < 0) {
    actions.RunActivity(Narrow32(-std::int64_t{link.target}));
  } else if (link.target > 0) {
    actions.ShowDocument(link.target);
  }
}

std::int32_t HyperTextClass::GetNextLink() {
  while (linkCursor_ + 1 < static_cast<int>(segmentCount_)) {
    ++linkCursor_;
    if (segments_[static_cast<std::size_t>(linkCursor_)].target != kNoTarget)
      return segments_[static_cast<std::size_t>(linkCursor_)].target;
  }
  return kNoTarget;
}

std::uint8_t HyperTextClass::LinkType() const {
  if (linkCursor_ < 0 || static_cast<std::size_t>(linkCursor_) >= segmentCount_) return kPlainKind;
  return segments_[static_cast<std::size_t>(linkCursor_)].kind;
}

bool HyperTextClass::FindOverlap() const {
  return std::any_of(Segments().begin(), Segments().end(), [this](const Segment& s) {
    return std::int64_t{s.x} + s.width > dest_->ScaleWidth();
  });
}

}  // namespace hypertext
