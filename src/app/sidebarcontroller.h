#pragma once
// The sidebar beside each document: built for the document shown, and the
// commands it offers.
#include <QObject>

#include "app/dispatcher.h"
#include "app/runstate.h"

namespace app {

class FormHelp;
class FormMain;
class HistoryController;
class StartupController;

class SidebarController : public QObject {
  Q_OBJECT
 public:
  SidebarController(FormMain& window, const RunState& state, const Dispatcher& dispatcher,
                    HistoryController& history, StartupController& startup, FormHelp& help);

  // Fills the sidebar for the document shown.
  void Build();
  // The same, with one command line of the view added below.
  void BuildWithCommand(const char* caption, int icon, int action);
  // A click on command line `action` (SidebarAction).
  void Action(int action);
  // The help topic of what the window shows.
  void ShowContextHelp();

 signals:
  // Command line 8, "Nouveau favori".
  void NewFavouriteRequested();
  // Command line 4, "Voir aussi/Web".
  void SeeAlsoRequested();

 private:
  FormMain& window_;
  const RunState& state_;
  const Dispatcher& dispatcher_;
  HistoryController& history_;
  StartupController& startup_;
  FormHelp& help_;
};

}  // namespace app
