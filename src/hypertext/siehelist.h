#pragma once
// The see-also entries of the text laid out last: the links of its see-also
// block and its web addresses, numbered from 1 as the see-also window asks.
#include <string_view>
#include <vector>

#include "hypertext/messagesink.h"
#include "hypertext/sieheentry.h"

namespace hypertext {

class SieheList {
 public:
  static constexpr std::size_t kCapacity = 100;

  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  // An empty web entry for numbers outside 1 to Count().
  const SieheEntry& Entry(std::size_t n) const;

  // Entries beyond the table are dropped.
  void Add(SieheEntry entry);
  // Every tag of a see-also block longer than four characters becomes an
  // entry; heads are compared without regard to case, text between tags and
  // an unclosed last tag are ignored.
  void Collect(std::string_view block, MessageSink& messages);

 private:
  void CollectTag(std::string_view content, MessageSink& messages);

  std::vector<SieheEntry> entries_;
};

}  // namespace hypertext
