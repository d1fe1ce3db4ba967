#pragma once
// The command handed over by another program waits here for "ddetimer": it
// runs on a later turn of the event loop, once start-up is over, and a newer
// command replaces one that has not run yet.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace app {

class PendingCommand : public QObject {
  Q_OBJECT
 public:
  PendingCommand(std::function<bool()> startingUp, std::function<void(const QString&)> run);

  void LinkExecute(const QString& command);
  bool IsPending() const { return ddetimer_.isActive(); }

 private:
  void Tick();

  std::function<bool()> startingUp_;
  std::function<void(const QString&)> run_;
  QTimer ddetimer_;
  QString command_;
};

}  // namespace app
