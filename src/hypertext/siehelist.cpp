/*
 * Fills the see-also list from the tags of a see-also block. Collect scans for each '<' ... '>'
 * pair and hands its inside to CollectTag, which turns web tags into web entries and every other
 * tag into a link entry. Add keeps the list at kCapacity entries.
 */
#include "hypertext/siehelist.h"

#include "hypertext/linktag.h"

namespace hypertext {
namespace {

constexpr std::uint8_t kArticleEntry = 1;

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace

const SieheEntry& SieheList::Entry(std::size_t n) const {
  static const SieheEntry kNone;
  // Numbers are 1-based, so 0 and anything above Count() give the shared empty entry.
  return n >= 1 && n <= entries_.size() ? entries_[n - 1] : kNone;
}

void SieheList::Add(SieheEntry entry) {
  if (entries_.size() < kCapacity) entries_.push_back(std::move(entry));
}

void SieheList::Collect(std::string_view block, MessageSink& messages) {
  std::size_t open = block.find('<');
  // Scanning also stops once the list is full, since Add would drop further entries.
  while (open != std::string_view::npos && entries_.size() < kCapacity) {
    const std::size_t close = block.find('>', open + 1);
    if (close == std::string_view::npos) return;
    CollectTag(block.substr(open + 1, close - open - 1), messages);
    open = block.find('<', close + 1);
  }
}

void SieheList::CollectTag(std::string_view content, MessageSink& messages) {
  // Contents of four characters or fewer are skipped.
  if (content.size() <= 4) return;
  // Only the head is compared in upper case; the address, label and target are taken from the
  // original content, so their case stays.
  const std::string upper = UpperAscii(content);
  const std::string_view head = TagHead(upper);
  if (head == "WWW") {
    Add({kWebEntry, std::string(TagArgument(content)), 0});
    return;
  }
  // Any head other than "WWW" and "ART" gets its kind from LinkKind.
  const std::uint8_t kind = head == "ART" ? kArticleEntry : LinkKind(upper);
  std::string label = LinkLabel(content, messages);
  Add({kind, std::move(label), LinkTarget(content, messages)});
}

}  // namespace hypertext
