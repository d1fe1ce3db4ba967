#pragma once
// The FTP client on libcurl's multi interface. libcurl says which sockets to
// watch and when to call it back; socket notifiers and a timer of the Qt event
// loop do the watching, so a transfer never blocks the interface thread and a
// stop takes effect at once. One easy handle serves every operation, so the
// connection made by Connect carries the whole run.
#include <QObject>
#include <QTimer>
// curl_multi_socket_all is deprecated but the one call that runs every handle.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ftptransfer.h"
#include "platform/net/ftpaddress.h"

class QSocketNotifier;

namespace platform::net {

struct TransferLimits {
  // A server that sends more than this for one file is cut off.
  std::int64_t MaxFileBytes = 50LL * 1024 * 1024;
  // Certificates to trust for ftps instead of the system's, when not empty.
  std::string CaFile;
};

class CurlFtpTransfer : public QObject, public FtpTransfer {
 public:
  explicit CurlFtpTransfer(TransferLimits limits = {});
  ~CurlFtpTransfer() override;

  void SetEvents(FtpEvents* events) override { events_ = events; }
  void SetHost(const std::string& host) override;
  bool Connect(const std::string& user, const std::string& password) override;
  bool ChangeFolder(const std::string& path) override;
  bool Download(const std::string& remoteName, const std::string& localPath) override;
  void Abort() override;
  void Disconnect() override;

 private:
  struct SocketWatch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
  };

  bool Begin(const std::string& url, bool body);
  bool EnsureHandles();
  void Watch(curl_socket_t socket, int what);
  void Act(curl_socket_t socket, int flags);
  void Finished();
  void Nudge();
  void RunAll();
  void CloseOutput();

  static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
  static int OnTimer(CURLM* multi, long milliseconds, void* self);
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);

  TransferLimits limits_;
  FtpEvents* events_ = nullptr;
  std::optional<FtpServer> server_;
  std::string folder_;
  std::string user_;
  std::string password_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  bool active_ = false;
  std::FILE* output_ = nullptr;
  std::int64_t written_ = 0;
  bool tooLarge_ = false;
  int nudge_ = 0;  // milliseconds to the next extra turn; 0 for none
  std::map<curl_socket_t, SocketWatch> watches_;
  QTimer timer_;
};

}  // namespace platform::net
