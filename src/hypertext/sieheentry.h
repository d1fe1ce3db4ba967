#pragma once
// One entry of the see-also window: a link of the text's see-also block, or a
// web address of a "WWW" tag.
#include <cstdint>
#include <string>

namespace hypertext {

inline constexpr std::uint8_t kWebEntry = 0;

struct SieheEntry {
  std::uint8_t kind = kWebEntry;  // 0 web address, 1 article, 2 to 13 the other link kinds
  std::string label;              // the address itself for web entries
  std::int32_t target = 0;        // unused for web entries
};

}  // namespace hypertext
