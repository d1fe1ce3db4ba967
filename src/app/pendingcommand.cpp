/*
 * Keeps a handed-over command and checks every 100 ms until start-up is over, then runs it once.
 */
#include "app/pendingcommand.h"

namespace app {
namespace {

constexpr int kIntervalMs = 100;

}  // namespace

PendingCommand::PendingCommand(std::function<bool()> startingUp, std::function<void(const QString&)> run)
    : startingUp_(std::move(startingUp)), run_(std::move(run)) {
  ddetimer_.setObjectName("ddetimer");
  ddetimer_.setInterval(kIntervalMs);
  connect(&ddetimer_, &QTimer::timeout, this, &PendingCommand::Tick);
}

void PendingCommand::LinkExecute(const QString& command) {
  // Restarting the timer replaces a command that has not run yet.
  command_ = command.trimmed();
  ddetimer_.start();
}

void PendingCommand::Tick() {
  // The timer keeps running while start-up lasts.
  if (startingUp_()) return;
  ddetimer_.stop();
  run_(command_);
}

}  // namespace app
