#include "common/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace common {

// The process number keeps two writers of one folder apart; the leading dot
// keeps the unfinished file out of listings.
AtomicFile::AtomicFile(std::filesystem::path target, unsigned mode)
    : target_(std::move(target)),
      temporary_(target_.parent_path() /
                 ("." + target_.filename().string() + "." + std::to_string(::getpid()) + ".tmp")) {
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd_ < 0) Fail(errno);
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temporary_.c_str());
}

void AtomicFile::Fail(int error) const {
  throw std::system_error(error, std::generic_category(), target_.string() + " : écriture impossible");
}

void AtomicFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ::ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AtomicFile::Commit() {
  // Write errors of network and quota-bound file systems may surface only at close.
  const int closed = ::close(std::exchange(fd_, -1));
  if (closed != 0) Fail(errno);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  committed_ = true;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, unsigned mode) {
  AtomicFile file(target, mode);
  file.Write(bytes);
  file.Commit();
}

}  // namespace common
