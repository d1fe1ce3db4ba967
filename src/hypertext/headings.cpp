/*
 * Builds the outline's heading table word by word during layout. Add joins words that share a line
 * top, and Entry hands the entries back numbered from 1.
 */
#include "hypertext/headings.h"

#include "common/letters.h"

namespace hypertext {

const HeadingEntry& Headings::Entry(std::size_t n) const {
  static const HeadingEntry kNone;
  // A static empty entry, so a bad number still yields a valid reference.
  return n >= 1 && n <= entries_.size() ? entries_[n - 1] : kNone;
}

void Headings::Add(std::string_view word, std::uint8_t style, std::int32_t y) {
  const std::string_view trimmed = common::TrimBlanks(word);
  if (!entries_.empty() && entries_.back().y == y) {
    entries_.back().text.append(" ").append(trimmed);
  } else if (entries_.size() < kCapacity) {
    entries_.push_back({std::string(trimmed), y, style});
  } else {
    return;
  }
  // On a joined entry, the style of the last word placed wins.
  entries_.back().style = style;
}

}  // namespace hypertext
