#pragma once
// The exposé assistant: "A&ssistant Exposé..." asks what the outline shows and
// then shows the outline of the favourites tree as an article of its own.
#include <QObject>

#include "app/dispatcher.h"
#include "favourites/exposeoutline.h"

namespace app {

class FormHelp;
class FormMain;

class ExposeAssistant : public QObject {
  Q_OBJECT
 public:
  ExposeAssistant(FormMain& window, Dispatcher& dispatcher, FormHelp& help, const std::string& favoritesFolder);

  // Opens the dialog; OK keeps its options for the run and shows the outline.
  void Start();
  void ShowOutline();

 private:
  FormMain& window_;
  Dispatcher& dispatcher_;
  FormHelp& help_;
  const std::string& favoritesFolder_;
  favourites::ExposeOptions options_;
};

}  // namespace app
