#pragma once
// The Internet articles in the main window: "&Connexion Internet..." opens the
// update dialog, and the theme tree lists the article files of the download
// folder at start-up and after the dialog's "OK".
#include <QObject>

#include "app/viewersettings.h"
#include "platform/settingsstore.h"

namespace app {

class FormHelp;
class FormMain;

class InternetUpdate : public QObject {
  Q_OBJECT
 public:
  InternetUpdate(FormMain& window, const platform::SettingsStore& store, ViewerSettings& settings, FormHelp& help);

  void BuildInternetNode();
  void OpenDialog();

 private:
  FormMain& window_;
  const platform::SettingsStore& store_;
  ViewerSettings& settings_;
  FormHelp& help_;
};

}  // namespace app
