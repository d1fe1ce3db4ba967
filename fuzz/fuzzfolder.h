#pragma once
// The readers open data files by folder: each input is written into a folder
// of this fuzzer process's own under the names the readers look for.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Ends in "/", as the programs keep folders. In memory where the system offers
// it: every input rewrites the files. Removed when the fuzzer exits normally.
inline const std::string& Folder() {
  // Never destroyed, so that the removal at exit can still name it.
  static const std::string& folder = *new std::string([] {
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    const auto path = base / ("savoria-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(std::filesystem::path(Folder()), ignored);
    });
    return path.string() + "/";
  }());
  return folder;
}

inline void Write(const std::string& name, std::string_view bytes) {
  std::ofstream(Folder() + name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
