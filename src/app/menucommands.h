#pragma once
// The menu items that show documents, set the article font and call the help.
#include <QObject>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/viewersettings.h"

namespace app {

class FormHelp;
class FormMain;
class StartupController;

class MenuCommands : public QObject {
  Q_OBJECT
 public:
  MenuCommands(FormMain& window, ViewerSettings& settings, Dispatcher& dispatcher, DocumentOpener& opener,
               StartupController& startup, FormHelp& help);

 private:
  void ShowHomePage();
  void SetFontSize(int size);

  FormMain& window_;
  ViewerSettings& settings_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  StartupController& startup_;
};

}  // namespace app
