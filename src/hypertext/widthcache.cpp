/*
 * A word is measured on the surface only when its style's map lacks it; once kCapacity words are
 * stored, every style's map is emptied before the new word goes in.
 */
#include "hypertext/widthcache.h"

namespace hypertext {

int WidthCache::Width(const platform::DrawingSurface& surface, int style, std::string_view word) {
  // at() throws std::out_of_range for a style outside 0 to 20.
  Widths& widths = widths_.at(static_cast<std::size_t>(style));
  const auto it = widths.find(word);
  if (it != widths.end()) return it->second;
  if (count_ == kCapacity) Clear();
  const int width = surface.TextWidth(word);
  widths.emplace(word, width);
  ++count_;
  return width;
}

void WidthCache::Clear() {
  for (Widths& widths : widths_) widths.clear();
  count_ = 0;
}

}  // namespace hypertext
