/*
 * Runs the Python FTP server that the update tests connect to, and makes the self-signed
 * certificate for its TLS mode. The constructor reads the port from the first line the script
 * prints.
 */
#include "update/loopbackserver.h"

namespace testsupport {

LoopbackServer::LoopbackServer(const std::filesystem::path& root, const QStringList& options) {
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.setStandardErrorFile(QProcess::nullDevice());
  process_.start("/usr/bin/python3", QStringList{FTP_SERVER_SCRIPT, QString::fromStdString(root.string())} + options);
  if (!process_.waitForStarted(10000)) return;
  // Waits until a full line is buffered and gives up after 10 seconds without output. An empty
  // line then makes toInt give 0.
  while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
  }
  port_ = process_.readLine().trimmed().toInt();
}

LoopbackServer::~LoopbackServer() {
  process_.terminate();
  // terminate asks the process to stop, and kill forces it after 3 seconds. The last wait collects
  // the killed process.
  if (!process_.waitForFinished(3000)) process_.kill();
  process_.waitForFinished(3000);
}

bool MakeCertificate(const std::filesystem::path& pem) {
  const QString key = QString::fromStdString(pem.string() + ".key");
  const QString certificate = QString::fromStdString(pem.string() + ".crt");
  QProcess openssl;
  openssl.setStandardErrorFile(QProcess::nullDevice());
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) return false;
  QProcess cat;
  // cat joins certificate and key into the single pem the server is given. The .crt file stays
  // separate for the client's CaFile.
  cat.setStandardOutputFile(QString::fromStdString(pem.string()));
  cat.start("cat", {certificate, key});
  return cat.waitForFinished(5000) && cat.exitCode() == 0;
}

}  // namespace testsupport
