#include "app/handoverserver.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {
namespace {

constexpr int kWaitMs = 3000;
constexpr char kAccepted = '+';
constexpr char kRefused = '-';

bool Answers(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  return probe.waitForConnected(kWaitMs / 3);
}

// Held while one viewer checks the socket and binds it, so that of two viewers
// started together one serves and the other finds it serving.
class StartLock {
 public:
  explicit StartLock(const QString& path) : fd_(::open(QFile::encodeName(path + ".lock").constData(),
                                                       O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~StartLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  StartLock(const StartLock&) = delete;
  StartLock& operator=(const StartLock&) = delete;

 private:
  int fd_;
};

}  // namespace

HandOverServer::HandOverServer(std::function<bool(const HandOverMessage&)> execute) : execute_(std::move(execute)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) Serve(client);
  });
}

QString HandOverServer::DefaultPath() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(folder).filePath("varelo99.socket");
}

bool HandOverServer::Listen(const QString& path) {
  // With access limited to the user, the server binds elsewhere and renames
  // its socket over the path: whether a viewer serves must be asked first.
  const StartLock lock(path);
  if (Answers(path)) return false;
  QLocalServer::removeServer(path);
  return server_.listen(path);
}

void HandOverServer::Serve(QLocalSocket* client) {
  connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
  connect(client, &QLocalSocket::readyRead, this, [this, client] { Read(client); });
  Read(client);
}

// A line too long for any message, or one that is not text, is dropped.
void HandOverServer::Read(QLocalSocket* client) {
  if (!client->canReadLine()) {
    if (client->bytesAvailable() > static_cast<qint64>(kLongestHandOverLine)) client->abort();
    return;
  }
  QByteArray line = client->readLine(static_cast<qint64>(kLongestHandOverLine) + 2);
  if (!line.endsWith('\n')) return client->abort();
  line.chop(1);
  const auto message = ParseHandOverLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
  const bool accepted = message && execute_(*message);
  client->write(QByteArray(1, accepted ? kAccepted : kRefused) + '\n');
  client->flush();
  client->disconnectFromServer();
}

bool HandOver(const QString& path, const QString& topic, const QString& command) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(QByteArray::fromStdString(HandOverLine(topic.toStdString(), command.toStdString())));
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(kWaitMs)) return false;
  return socket.readLine().startsWith(kAccepted);
}

}  // namespace app
