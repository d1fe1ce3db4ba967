#pragma once
// The composition root: the viewer's state for the whole run, the main window
// and the controllers around it, made and wired together here.
#include <QStringList>
#include <memory>

#include "activities/activitydispatcher.h"
#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/handovermessage.h"
#include "app/mediaservices.h"
#include "app/pendingcommand.h"
#include "app/runstate.h"
#include "app/startupcontroller.h"
#include "platform/cddrives.h"
#include "platform/qt/accessiblenames.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "search/searchtoolstate.h"
#include "search/visitedring.h"
#include "views/quizview.h"

namespace views {
struct ViewContext;
}

namespace app {

class ExposeAssistant;
class ArticleMenu;
class FavouritesController;
class FormHelp;
class FormMain;
class HistoryController;
class InternetUpdate;
class MenuCommands;
class SearchToolController;
class SeeAlsoController;
class SidebarController;
class TourController;
class ViewsController;

class Application {
 public:
  Application(platform::SettingsStore& settings, platform::Registry& registry, const platform::CdDrives& drives);
  ~Application();

  // Brings the program up behind the splash window. False when it must end at
  // once (disc refused, data files unreadable); the reason was shown to the user.
  bool Main(const QStringList& arguments) { return startup_.Main(arguments); }

  FormMain* MainWindow() const { return formMain_.get(); }
  const Folders& folders() const { return state_.folders; }
  const views::MediaFolders& mediaFolders() const { return state_.media; }
  const ViewerSettings& settings() const { return state_.settings; }
  const store::CategoryTables& categories() const { return state_.categories; }
  const store::DocumentStore& documents() const { return state_.files.documents; }
  bool StartingUp() const { return startup_.StartingUp(); }
  // A message another program handed over: a favourite file for "SYSTEM",
  // whose document is shown once start-up is over; text only shown for
  // "FormMain". False for any other topic.
  bool Execute(const HandOverMessage& message);
  const PendingCommand& pending() const { return pending_; }
  const search::SearchToolState& searchTool() const { return searchTool_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  MediaServices& media() { return *media_; }
  activities::ActivityDispatcher& activities() { return *activities_; }
  views::QuizView& quiz();
  // The right-click menu of the documents; a view of its own (the quiz board)
  // opens it with ShowArticleMenu(views::kMenuPlain, {}).
  ArticleMenu& articleMenu() { return *articleMenu_; }
  ViewsController& views() { return *views_; }

 private:
  DispatchHooks Hooks();
  StartupHooks StartupSteps();
  // Loads FormMain and makes everything that hangs on it.
  FormMain& LoadMainWindow();
  views::ViewContext MakeViewContext();
  views::QuizHooks QuizSteps();
  activities::ActivityHooks ActivitySteps();
  // The poem and other articles made in memory.
  void ShowMadeArticle(const std::string& title, const std::string& body);
  void MakeArticleMenu(FormMain& main);
  // The main window unloads: no sound or video outlives it.
  void StopAllMedia();
  // "Personnaliser": every change applies to the running viewer at once.
  void ShowPreferences();

  platform::SettingsStore& store_;
  platform::Registry& registry_;
  // First, so that every window made after it gets its names.
  platform::qt::AccessibleNames accessibleNames_;
  RunState state_;
  std::unique_ptr<MediaServices> media_;
  search::SearchToolState searchTool_;
  search::VisitedRing visited_;
  Dispatcher dispatcher_;
  DocumentOpener opener_;
  StartupController startup_;
  PendingCommand pending_;
  std::unique_ptr<FormMain> formMain_;
  FormHelp* help_ = nullptr;  // owned by the main window
  std::unique_ptr<HistoryController> history_;
  std::unique_ptr<SearchToolController> searchToolController_;
  std::unique_ptr<SidebarController> sidebar_;
  std::unique_ptr<MenuCommands> menus_;
  std::unique_ptr<InternetUpdate> internet_;
  std::unique_ptr<ViewsController> views_;
  std::unique_ptr<activities::ActivityDispatcher> activities_;
  std::unique_ptr<FavouritesController> favourites_;
  std::unique_ptr<TourController> tours_;
  std::unique_ptr<ExposeAssistant> expose_;
  std::unique_ptr<SeeAlsoController> seeAlso_;
  std::unique_ptr<ArticleMenu> articleMenu_;
};

}  // namespace app
