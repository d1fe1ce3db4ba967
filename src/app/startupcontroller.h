#pragma once
// Start-up and shutdown: the fixed sequence that brings the viewer up behind
// the splash window, the disc it needs, the start page, and the settings
// written when the main window closes.
#include <QStringList>
#include <functional>
#include <memory>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/runstate.h"
#include "platform/cddrives.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "search/searchtoolstate.h"

namespace app {

class FormMain;
class FormSplash;

// What start-up asks of the objects that hang on the main window.
struct StartupHooks {
  // Loads the main window with its views and controllers.
  std::function<FormMain&()> loadMainWindow;
  // The settings were read: the history list and the Internet articles show
  // them; the tours read their picture and tour 0.
  std::function<void()> settingsLoaded;
  std::function<void()> fillKeywordList;
};

class StartupController {
 public:
  StartupController(platform::SettingsStore& store, platform::Registry& registry, const platform::CdDrives& drives,
                    RunState& state, search::SearchToolState& searchTool, Dispatcher& dispatcher,
                    DocumentOpener& opener, StartupHooks hooks);
  ~StartupController();

  // Brings the program up. False when it must end at once (disc refused, data
  // files unreadable); the reason was shown to the user.
  bool Main(const QStringList& arguments);
  // True and the media folders set when disc `cd` is found, possibly after
  // asking the user to insert it.
  bool RequireCD(int cd);
  // Shows the start document of the "StartUpMode" setting.
  void ShowStartPage();
  // The main window is closing.
  void Unload();
  bool StartingUp() const { return startingUp_; }

 private:
  bool OpenDataFiles();
  void FillTrees();
  void SelectFirstNodes();
  void FitMainWindow();
  void LoadBackground();

  platform::SettingsStore& store_;
  platform::Registry& registry_;
  const platform::CdDrives& drives_;
  RunState& state_;
  search::SearchToolState& searchTool_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  StartupHooks hooks_;
  FormMain* window_ = nullptr;
  std::unique_ptr<FormSplash> splash_;
  bool startingUp_ = false;
  int screenWidth_ = 0;
};

}  // namespace app
