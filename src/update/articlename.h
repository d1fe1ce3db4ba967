#pragma once
// Article names come from the server's index, that is from the network: only a
// plain file name may become a file in the download folder.
#include <cstddef>
#include <string_view>

namespace update {

inline constexpr std::size_t kMaxArticleName = 200;

// False for an empty name, one longer than kMaxArticleName bytes, one holding a
// path separator, "..", a control character, or one that begins with a dot.
bool IsSafeArticleName(std::string_view name);

}  // namespace update
