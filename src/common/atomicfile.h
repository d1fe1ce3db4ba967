#pragma once
// A file written under a temporary name beside its target and renamed over it
// once complete. Whoever has the old file open or mapped keeps reading the old
// contents, and nobody ever sees a half-written target: a reader mapping a
// file that is truncated under it dies of SIGBUS.
#include <filesystem>
#include <string_view>

namespace common {

class AtomicFile {
 public:
  // Creates the temporary file with `mode` less the umask; throws
  // std::system_error naming the target.
  explicit AtomicFile(std::filesystem::path target, unsigned mode = 0666);
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Throws std::system_error naming the target.
  void Write(std::string_view bytes);
  // Closes the temporary file and renames it over the target; throws
  // std::system_error naming the target, which is then left as it was.
  void Commit();

 private:
  [[noreturn]] void Fail(int error) const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

// The whole of `bytes` as the new contents of `target`, through an AtomicFile.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, unsigned mode = 0666);

}  // namespace common
