/*
 * Scans a summary body for tags between '<' and '>'. Each tag that holds '@' becomes an item: the
 * kind comes from the head's first three letters, the number from between the head and '@', and
 * the label from after '@'. The kind carries over from the last tag whose head named one,
 * including tags without '@'.
 */
#include "hypertext/containertags.h"

#include <array>
#include <limits>
#include <string_view>

#include "common/letters.h"
#include "common/numbers.h"

namespace hypertext {
namespace {

constexpr std::array<std::string_view, 13> kHeads = {"art", "bmp", "wav", "avi", "tml", "dia", "hpg",
                                                     "map", "sld", "int", "bas", "3dm", "cnt"};

// The kind of a head, or 0 when it names no link.
int KindOf(std::string_view content) {
  const std::string head = common::LowerCp1252(content.substr(0, 3));
  for (std::size_t i = 0; i < kHeads.size(); ++i)
    if (head == kHeads[i]) return static_cast<int>(i) + 1;
  return 0;
}

std::int32_t NumberOf(std::string_view content, std::size_t at) {
  // The number is read from offset 4, after a three-letter head and one separator, up to '@'.
  // Example: "art 123@Title" reads "123". With '@' at offset 4 or earlier, the number is 0.
  if (content.size() <= 4 || at <= 4) return 0;
  const std::int64_t n = common::ReadNumber(content.substr(4, at - 4));
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Clamps to plus or minus the int32 maximum.
  return static_cast<std::int32_t>(std::max(-kMax, std::min(kMax, n)));
}

}  // namespace

std::vector<ContainerItem> ReadContainerTags(const std::string& body) {
  std::vector<ContainerItem> items;
  int kind = 0;
  std::size_t open = std::string::npos;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '<') {
      // A later '<' before any '>' restarts the tag, so "<x<art 5@y>" reads "art 5@y".
      open = i + 1;
    } else if (body[i] == '>' && open != std::string::npos) {
      const std::string_view content = std::string_view(body).substr(open, i - open);
      open = std::string::npos;
      if (const int k = KindOf(content)) kind = k;
      const std::size_t at = content.find('@');
      if (at != std::string_view::npos) items.push_back({kind, NumberOf(content, at), std::string(content.substr(at + 1))});
    }
  }
  return items;
}

}  // namespace hypertext
