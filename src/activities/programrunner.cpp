/*
 * Runs an external program and blocks in a local event loop until the program ends or the user
 * presses the stop button of a waiting box. Meanwhile the main window is disabled, and afterwards
 * it gets back the enabled state it had before. Stop ends a program still running with terminate
 * and, if needed, kill.
 */
#include "activities/programrunner.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace activities {
namespace {

constexpr int kTerminateGraceMs = 2000;

// Not modal and not a child of the main window: the main window is disabled
// instead, so that it keeps repainting while the box stays usable.
std::unique_ptr<QDialog> MakeWaitingBox(QWidget* window, const QString& program) {
  // The box has no parent and is owned by the returned unique_ptr, so it is destroyed when
  // RunAndWait returns.
  auto box = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  box->setObjectName("WaitingBox");
  box->setWindowTitle("Savoria 1999");
  auto* layout = new QVBoxLayout(box.get());
  layout->addWidget(new QLabel(QString("Savoria 1999 attend la fin du programme « %1 ».\n"
                                       "Vous pouvez aussi l'arrêter et revenir à l'encyclopédie.")
                                   .arg(QFileInfo(program).fileName()),
                               box.get()));
  auto* stop = new QPushButton("&Arrêter le programme", box.get());
  stop->setObjectName("StopWaiting");
  layout->addWidget(stop);
  box->adjustSize();
  // Centres the box over the window.
  if (window) box->move(window->geometry().center() - box->rect().center());
  return box;
}

void Stop(QProcess& process) {
  // terminate asks the program to end; if it has not ended within 2 s, kill forces it, with
  // another wait of up to 2 s.
  process.terminate();
  if (!process.waitForFinished(kTerminateGraceMs)) {
    process.kill();
    process.waitForFinished(kTerminateGraceMs);
  }
}

}  // namespace

ProgramRunner::ProgramRunner(QWidget* window) : window_(window) {}

bool ProgramRunner::RunAndWait(const QString& program, const QStringList& arguments) {
  QProcess process;
  // The program writes to the viewer's own output streams, so no pipe can fill up and block it.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  // Returns before the window is disabled, so a failed start leaves nothing to restore.
  if (!process.waitForStarted()) return false;
  // Keeps a window that was already disabled disabled afterwards.
  const bool wasEnabled = window_ && window_->isEnabled();
  if (window_) window_->setEnabled(false);
  const std::unique_ptr<QDialog> box = MakeWaitingBox(window_, program);
  QEventLoop loop;
  connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  // Finds the button by the object name set in MakeWaitingBox.
  connect(box->findChild<QPushButton*>("StopWaiting"), &QPushButton::clicked, &loop, &QEventLoop::quit);
  box->show();
  emit Waiting();
  // A program that ended before this point has already emitted finished, and exec would then wait
  // for a quit that never comes.
  if (process.state() != QProcess::NotRunning) loop.exec();
  box->hide();
  // Reached after the stop button while the program still runs; it is ended before the window is
  // enabled again.
  if (process.state() != QProcess::NotRunning) Stop(process);
  if (window_) window_->setEnabled(wasEnabled);
  return true;
}

}  // namespace activities
