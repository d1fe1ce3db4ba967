/*
 * Decides whether a name from the server index may become a file in the download folder, refusing
 * paths, dot names and control bytes. Bytes from 0x80 up pass.
 */
#include "update/articlename.h"

#include <algorithm>

namespace update {

bool IsSafeArticleName(std::string_view name) {
  if (name.empty() || name.size() > kMaxArticleName || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
  });
}

}  // namespace update
