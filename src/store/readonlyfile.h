#pragma once
// A data file opened for reading for the whole run; every read is positioned, so
// nothing depends on a shared file offset.
#include <cstddef>
#include <cstdint>
#include <string>

namespace store {

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  // Throws StoreError naming the file when it cannot be opened.
  explicit ReadOnlyFile(const std::string& path);
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile();

  bool IsOpen() const { return fd_ >= 0; }
  std::int64_t Size() const { return size_; }
  const std::string& Path() const { return path_; }
  // Bytes read at `offset` (0-based), fewer only at the end of the file; -1 on error.
  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t count) const;

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
  std::string path_;
};

}  // namespace store
