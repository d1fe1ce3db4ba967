#pragma once
// The FTP client of the Internet update. Each operation starts asynchronously
// and ends with exactly one event, Done or AsyncError, delivered later from the
// program's event loop; an operation that cannot even start returns false and
// sends no event. After Abort or Disconnect no event of the operation arrives.
#include <cstdint>
#include <string>

namespace platform {

class FtpEvents {
 public:
  virtual ~FtpEvents() = default;
  virtual void Done() = 0;
  // The text is the client's own and is never shown to the user.
  virtual void AsyncError(int errorNum, const std::string& errorMsg) = 0;
  virtual void Progress(std::int64_t bytesTransferred) = 0;
};

class FtpTransfer {
 public:
  virtual ~FtpTransfer() = default;
  virtual void SetEvents(FtpEvents* events) = 0;
  // "host", "host:port", "ftp://host[:port]" or "ftps://host[:port]" (explicit TLS).
  virtual void SetHost(const std::string& host) = 0;
  virtual bool Connect(const std::string& user, const std::string& password) = 0;
  // Later downloads name files of this folder on the server.
  virtual bool ChangeFolder(const std::string& path) = 0;
  // Writes the remote file of the current folder to `localPath`, exactly there.
  virtual bool Download(const std::string& remoteName, const std::string& localPath) = 0;
  virtual void Abort() = 0;
  virtual void Disconnect() = 0;
};

// The module that transfers with libcurl, and the function that makes its
// client, which the caller owns; the client lives on the Qt event loop.
inline constexpr const char* kFtpModule = "varelo99-ftp";
inline constexpr const char* kFtpFactory = "SavoriaFtpTransfer";
extern "C" FtpTransfer* SavoriaFtpTransfer();

}  // namespace platform
