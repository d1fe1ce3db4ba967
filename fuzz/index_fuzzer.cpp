// Arbitrary bytes as the server's "index.idx": every name the parser gives
// that passes the safety rule must be a plain file name of the download folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "update/articlename.h"
#include "update/indexfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = "/download";
  for (const update::IndexPair& pair :
       update::ParseIndex(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (!update::IsSafeArticleName(pair.Name)) continue;
    const std::filesystem::path file = (folder / (pair.Name + ".lxp")).lexically_normal();
    if (file.parent_path() != folder) __builtin_trap();
  }
  return 0;
}
