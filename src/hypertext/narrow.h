#pragma once
// Twips and targets are 32-bit; sums that arbitrary markup can drive past that
// range (indents, picture sizes, a very wide word) stop at its ends instead.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hypertext {

inline std::int32_t Narrow32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Half-way values go to the even neighbour, as the original integer conversion did.
inline std::int32_t Rounded(double twips) { return Narrow32(static_cast<std::int64_t>(std::nearbyint(twips))); }

}  // namespace hypertext
