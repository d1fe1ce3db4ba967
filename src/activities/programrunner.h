#pragma once
// Starts a program and waits for its end with the viewer's window disabled.
// The window still repaints, and a small box says what the viewer waits for
// and lets the user end a program that does not end by itself.
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace activities {

class ProgramRunner : public QObject {
  Q_OBJECT
 public:
  // `window`: the window that is disabled while the program runs.
  explicit ProgramRunner(QWidget* window);

  // The program (an executable path, started directly, never through a shell)
  // with `arguments`; false at once when it cannot be started. True once it
  // has ended, by itself or because the user stopped it.
  bool RunAndWait(const QString& program, const QStringList& arguments = {});

 signals:
  // The program runs and the waiting box is shown (tests answer it).
  void Waiting();

 private:
  QWidget* window_;
};

}  // namespace activities
