#pragma once
// An index file mapped into memory for the whole run: lookups read it in place
// through the page cache without a system call per read, and nothing of it is
// copied until a byte is used.
#include <cstddef>
#include <cstdint>
#include <string>

namespace store {

class MappedFile {
 public:
  MappedFile() = default;
  // Throws StoreError naming the file when it cannot be opened or mapped.
  explicit MappedFile(const std::string& path);
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  bool IsOpen() const { return open_; }
  std::int64_t Size() const { return static_cast<std::int64_t>(size_); }
  const std::string& Path() const { return path_; }
  // The `count` bytes at `offset` (0-based), or nullptr when they are not all
  // inside the file.
  const unsigned char* At(std::int64_t offset, std::size_t count) const;
  // Just past the last byte.
  const unsigned char* End() const { return data_ + size_; }

 private:
  void Release();

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  bool open_ = false;
  std::string path_;
};

}  // namespace store
