#pragma once
// Word widths per style. Every redisplay and every resize lays the same text
// out again, and articles share most of their words, while measuring through
// the surface's font engine is by far the dearest step of a layout; so no word
// is measured twice while the style table and the surface stay the same. The
// cache starts afresh once it holds kCapacity words.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "hypertext/styletable.h"
#include "platform/drawingsurface.h"

namespace hypertext {

class WidthCache {
 public:
  static constexpr std::size_t kCapacity = 1 << 16;

  // The width of `word` in `style`, measured on `surface` in the font of that
  // style when not yet known.
  int Width(const platform::DrawingSurface& surface, int style, std::string_view word);
  void Clear();

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Widths = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

  std::array<Widths, StyleTable::kRows> widths_;
  std::size_t count_ = 0;
};

}  // namespace hypertext
