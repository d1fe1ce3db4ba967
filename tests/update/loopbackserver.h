#pragma once
// A real FTP server on loopback for the tests: tests/update/ftpserver.py on
// Debian's python3-pyftpdlib, on a port the system chose, stopped with the object.
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

namespace testsupport {

class LoopbackServer {
 public:
  // Serves `root`; `options` are the script's own (--cut NAME, --stall NAME, --tls PEM).
  explicit LoopbackServer(const std::filesystem::path& root, const QStringList& options = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Started() const { return port_ > 0; }
  // "127.0.0.1:PORT"
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  static constexpr const char* kUser = "lecteur";
  static constexpr const char* kPassword = "secret";

 private:
  QProcess process_;
  int port_ = 0;
};

// Writes a self-signed certificate and its key for 127.0.0.1 into one PEM file.
bool MakeCertificate(const std::filesystem::path& pem);

}  // namespace testsupport
