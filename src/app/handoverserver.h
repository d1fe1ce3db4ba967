#pragma once
// The per-user socket through which a viewer started from the desktop hands
// its favourite file to the viewer already running. Only the user can reach
// it; a socket left behind by a viewer that crashed is removed.
#include <QLocalServer>
#include <functional>

#include "app/handovermessage.h"

class QLocalSocket;

namespace app {

class HandOverServer : public QObject {
  Q_OBJECT
 public:
  // `execute` answers whether the message was accepted.
  explicit HandOverServer(std::function<bool(const HandOverMessage&)> execute);

  // "varelo99.socket" in the user's runtime folder.
  static QString DefaultPath();
  // False when another viewer serves the path (or it cannot be served).
  bool Listen(const QString& path);

 private:
  void Serve(QLocalSocket* client);
  void Read(QLocalSocket* client);

  std::function<bool(const HandOverMessage&)> execute_;
  QLocalServer server_;
};

// Sends one message to the viewer serving `path`; true when it was accepted.
bool HandOver(const QString& path, const QString& topic, const QString& command);

}  // namespace app
