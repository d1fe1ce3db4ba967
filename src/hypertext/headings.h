#pragma once
// The heading lines of the text laid out last, for the article outline. One
// table shared by both engine instances and the views; the document dispatcher
// and every layout pass reset it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hypertext {

struct HeadingEntry {
  std::string text;
  std::int32_t y = 0;      // twips
  std::uint8_t style = 0;  // 2 sub heading, 3 main heading
};

class Headings {
 public:
  static constexpr std::size_t kCapacity = 50;

  void Reset() { entries_.clear(); }
  // Words placed on the same line top join the last entry; headings beyond the
  // table are dropped.
  void Add(std::string_view word, std::uint8_t style, std::int32_t y);
  std::size_t Count() const { return entries_.size(); }
  // 1-based, as the outline numbers them.
  // An empty entry for numbers outside 1 to Count().
  const HeadingEntry& Entry(std::size_t n) const;

 private:
  std::vector<HeadingEntry> entries_;
};

}  // namespace hypertext
