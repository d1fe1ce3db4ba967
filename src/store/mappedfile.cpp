/*
 * Maps a whole regular file read-only and hands out bounds-checked pointers into it. The
 * constructor opens, checks and maps the file, closing the descriptor in every case. Moves
 * transfer the mapping and leave the source closed. Release unmaps and resets, so a second call
 * does nothing more.
 */
#include "store/mappedfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "store/storeerror.h"

namespace store {

MappedFile::MappedFile(const std::string& path) : path_(path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  std::string reason;
  if (fd < 0) reason = std::strerror(errno);
  else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) reason = "pas un fichier ordinaire";
  // An empty file is not mapped; it counts as open with no data and size 0.
  if (reason.empty() && info.st_size > 0) {
    void* map = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) reason = std::strerror(errno);
    else data_ = static_cast<const unsigned char*>(map), size_ = static_cast<std::size_t>(info.st_size);
  }
  // The mapping outlives the descriptor.
  if (fd >= 0) ::close(fd);
  if (!reason.empty()) throw StoreError("impossible d'ouvrir " + path + " : " + reason);
  open_ = true;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      open_(std::exchange(other.open_, false)),
      path_(std::move(other.path_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // The current mapping is unmapped before the other's is taken over.
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    open_ = std::exchange(other.open_, false);
    path_ = std::move(other.path_);
  }
  return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
  if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  open_ = false;
}

const unsigned char* MappedFile::At(std::int64_t offset, std::size_t count) const {
  // offset is compared to size_ first, so that size_ - offset cannot wrap. With size 10, At(10, 0)
  // gives End() and At(8, 3) gives nullptr.
  if (offset < 0 || static_cast<std::uint64_t>(offset) > size_ || count > size_ - static_cast<std::size_t>(offset))
    return nullptr;
  return data_ + offset;
}

}  // namespace store
