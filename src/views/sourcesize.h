#pragma once
// The size of a video as "Where AVI Source" answers it: "left top width height".
#include <string_view>

namespace views {

struct SourceSize {
  int width = 0;
  int height = 0;
};

// Drops the first two blank-separated words, then reads the number before the
// next blank as the width and the rest as the height (pixels).
SourceSize ParseSourceSize(std::string_view reply);

}  // namespace views
