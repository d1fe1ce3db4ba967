#pragma once
// The menu items that show documents, print and copy them, set the article
// font and call the help.
#include <QObject>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/printengine.h"
#include "app/viewersettings.h"

namespace app {

class FormHelp;
class FormMain;
class StartupController;

class MenuCommands : public QObject {
  Q_OBJECT
 public:
  MenuCommands(FormMain& window, ViewerSettings& settings, Dispatcher& dispatcher, DocumentOpener& opener,
               StartupController& startup, FormHelp& help, const store::DocumentStore& documents,
               const views::MediaFolders& media);

  PrintEngine& Printing() { return printing_; }

 private:
  void ShowHomePage();
  void SetFontSize(int size);

  FormMain& window_;
  ViewerSettings& settings_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  StartupController& startup_;
  PrintEngine printing_;
};

}  // namespace app
