/*
 * Wires the viewer together. The constructor builds the settings store, media services, document
 * dispatcher, opener and startup sequence, and hands them callback sets whose lambdas reach
 * controllers created only later. LoadMainWindow, reached through the startup steps, creates the
 * main window and the controllers, then connects menu actions, signals and view hooks between
 * them. Execute answers hand-over messages by topic. The preferences, article menu, quiz and
 * activity callbacks all capture this and call controllers made in LoadMainWindow.
 */
#include "app/application.h"

#include "app/nexttip.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QStatusBar>

#include "app/exposeassistant.h"
#include "app/articlemenu.h"
#include "app/favouritescontroller.h"
#include "app/forms/formhelp.h"
#include "app/forms/forminfo.h"
#include "app/forms/formmain.h"
#include "app/historycontroller.h"
#include "app/internetupdate.h"
#include "app/resstring.h"
#include "app/menucommands.h"
#include "app/nexttip.h"
#include "app/searchtoolcontroller.h"
#include "app/seealsocontroller.h"
#include "app/sidebarcontroller.h"
#include "app/tourcontroller.h"
#include "app/viewscontroller.h"
#include "common/cp1252.h"
#include "platform/qt/firstpaint.h"
#include "views/articlearea.h"
#include "views/hyperpageview.h"
#include "tools/forms/formprefs.h"

namespace app {

// The lambdas from Hooks and StartupSteps use views_, history_, sidebar_ and the other
// controllers, which stay null until LoadMainWindow runs. pending_ defers link commands while
// startup runs or favourites_ does not yet exist, and then opens favourite files by path.
Application::Application(platform::SettingsStore& settings, platform::Registry& registry,
                         const platform::CdDrives& drives)
    : store_(settings),
      registry_(registry),
      media_(MediaServices::Create(state_.media)),
      dispatcher_(Hooks()),
      opener_(dispatcher_, state_.files.documents, [this] { return formMain_.get(); }),
      startup_(settings, registry, drives, state_, searchTool_, dispatcher_, opener_, StartupSteps()),
      pending_([this] { return startup_.StartingUp() || !favourites_; },
               [this](const QString& path) { favourites_->OpenFavouriteFile(path); }) {
  // Installed on the application object, the filter sees the events of every object.
  QCoreApplication::instance()->installEventFilter(&accessibleNames_);
}

Application::~Application() = default;

bool Application::Execute(const HandOverMessage& message) {
  const QString command = QString::fromStdString(message.command);
  // System-topic commands go through pending_, which holds them back until startup has finished
  // and favourites_ exists.
  if (message.topic == kSystemTopic) {
    pending_.LinkExecute(command);
    return true;
  }
  // Any other topic, or a main window not yet loaded, is refused with false.
  if (message.topic != kFormMainTopic || !formMain_) return false;
  // Shown after the reply, so that the sender is not kept waiting on the box.
  QTimer::singleShot(0, formMain_.get(), [this, command] {
    QMessageBox::information(formMain_.get(), ResString(common::kStrTitle), command);
  });
  return true;
}

DispatchHooks Application::Hooks() {
  DispatchHooks hooks;
  hooks.clearFrames = [this] { views_->ClearFrames(); };
  hooks.addToHistory = [this](const store::DocumentRecord& document) { history_->AddToHistory(document); };
  // Clearing pops every override cursor, so unbalanced setBusy(true) calls cannot leave the wait
  // cursor behind.
  hooks.setBusy = [](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  hooks.requireCd = [this](int cd) { return startup_.RequireCD(cd); };
  hooks.buildSidebar = [this] { sidebar_->Build(); };
  hooks.stopPlayback = [this] {
    media_->Control().SendMci("Stop MCI");
    media_->Control().SendMci("Close MCI");
  };
  return hooks;
}

StartupHooks Application::StartupSteps() {
  // Three callbacks, in order: load the main window; fill history, the internet node and tours;
  // fill the keyword list.
  return {[this]() -> FormMain& { return LoadMainWindow(); },
          [this] {
            history_->FillHistList();
            internet_->BuildInternetNode();
            tours_->Load();
          },
          [this] { searchToolController_->FillKeywordList(); }};
}

FormMain& Application::LoadMainWindow() {
  // The main window is created here rather than in the constructor, so formMain_ stays null until
  // then, which Execute checks.
  formMain_ = std::make_unique<FormMain>();
  FormMain& main = *formMain_;
  help_ = new FormHelp(&main);
  history_ = std::make_unique<HistoryController>(main, state_.settings.History, visited_, dispatcher_, opener_);
  searchToolController_ =
      std::make_unique<SearchToolController>(main, state_.files, searchTool_, dispatcher_, opener_, *help_,
                                             state_.settings.InternetFolder);
  // Controllers are built in dependency order: the sidebar takes the history controller, and menus
  // take the sidebar's startup and help.
  sidebar_ = std::make_unique<SidebarController>(main, state_, dispatcher_, *history_, startup_, *help_);
  menus_ = std::make_unique<MenuCommands>(main, state_.settings, dispatcher_, opener_, startup_, *help_,
                                          state_.files.documents, state_.media);
  internet_ = std::make_unique<InternetUpdate>(main, store_, state_.settings, *help_);
  // MakeViewContext dereferences formMain_, so it must run after the window is created above.
  views_ = std::make_unique<ViewsController>(main, MakeViewContext(), dispatcher_, visited_);
  activities_ = std::make_unique<activities::ActivityDispatcher>(
      &main, activities::ActivityFolders{state_.folders.DataFolder, state_.folders.ProgramFolder, state_.media},
      ActivitySteps());
  // Activity numbers raised by pages, the units menu and page programs all go to the activity
  // dispatcher.
  views_->SetActivityHook([this](int number) { activities_->RunActivity(number); });
  QObject::connect(main.MenuItem("menuViewUnits"), &QAction::triggered, &main, [this] { activities_->RunActivity(5); });
  QObject::connect(main.MenuItem("menuDateiPrefs"), &QAction::triggered, &main, [this] { ShowPreferences(); });
  views_->HyperPage().SetProgramHook([this](const std::string& name) { activities_->RunActivityProgram(name); });
  views_->HyperPage().SetTipHook([this] { return NextTip(store_); });
  // The quiz gets pointers into the settings, so its player names and count are kept in them.
  views_->Quiz().Connect(QuizSteps(), {&state_.settings.PlayerNames, &state_.settings.PlayerCount});
  QObject::connect(main.MenuItem("menuViewQuiz"), &QAction::triggered, &main, [this] { views_->Quiz().StartQuiz(); });
  QObject::connect(main.MenuItem("menuHelpAbout"), &QAction::triggered, &main, [this, &main] {
    views_->StopMedia();
    FormInfo(&main, media_->Control(), state_.media).exec();
  });
  // From here on favourites_ exists, which is one of the two conditions for pending_ to let link
  // commands through.
  favourites_ = std::make_unique<FavouritesController>(main, state_, dispatcher_, opener_);
  QObject::connect(sidebar_.get(), &SidebarController::NewFavouriteRequested, favourites_.get(),
                   &FavouritesController::NewFavouriteForCurrent);
  QObject::connect(searchToolController_.get(), &SearchToolController::NewFavouriteRequested, favourites_.get(),
                   &FavouritesController::NewFavouriteFor);
  QObject::connect(history_.get(), &HistoryController::NewFavouriteRequested, favourites_.get(),
                   &FavouritesController::NewFavouriteFor);
  tours_ = std::make_unique<TourController>(main, state_, opener_, dispatcher_, media_->Sounds(), TourMarksFile());
  QObject::connect(tours_.get(), &TourController::NewFavouriteRequested, favourites_.get(),
                   &FavouritesController::ProposeFavourite);
  expose_ = std::make_unique<ExposeAssistant>(main, dispatcher_, *help_, state_.folders.FavoritesFolder);
  seeAlso_ = std::make_unique<SeeAlsoController>(main, state_, dispatcher_, opener_, views_->Article(), *favourites_);
  QObject::connect(sidebar_.get(), &SidebarController::SeeAlsoRequested, seeAlso_.get(), &SeeAlsoController::Open);
  MakeArticleMenu(main);
  main.SetUiSound([this](int sound) { media_->Sounds().PlayResourceSound(sound); });
  // Background sounds start only once the surface has been painted for the first time.
  platform::qt::AfterFirstPaint(*main.Surface(), [this] { media_->StartBackgroundSounds(); });
  // Media is stopped before startup unloads.
  QObject::connect(&main, &FormMain::Unloading, &main, [this] {
    StopAllMedia();
    startup_.Unload();
  });
  // The list is refilled before the document is laid out again.
  QObject::connect(&main, &FormMain::Relaid, &main, [this] {
    searchToolController_->FillKeywordList();
    views_->FollowLayout();
  });
  return main;
}

// The hooks capture a reference to the settings, so choices take effect while the dialog is open;
// AutoExpand is also pushed to the main window.
void Application::ShowPreferences() {
  ViewerSettings& settings = state_.settings;
  tools::PrefsHooks hooks{settings.StartUpMode, settings.AutoExpand,
                          [&settings](int mode) { settings.StartUpMode = mode; },
                          [this, &settings](bool on) {
                            settings.AutoExpand = on;
                            formMain_->SetAutoExpand(on);
                          },
                          [this] { history_->ClearHistory(); },
                          [this](int topic) { help_->ShowTopic(topic); }};
  // The companion is installed beside the viewer.
  tools::FormPrefs prefs(registry_, QCoreApplication::applicationDirPath() + "/tdh", std::move(hooks), formMain_.get());
  prefs.exec();
}

void Application::MakeArticleMenu(FormMain& main) {
  ArticleMenu::Commands commands;
  commands.lookUp = [this](const QString& word) { searchToolController_->LookUpWord(word); };
  commands.newFavourite = [this](const store::DocumentRecord& document) { favourites_->NewFavouriteFor(document); };
  commands.print = [this] { menus_->Printing().PrintDocument(dispatcher_.CurrentDocument); };
  commands.step = [this](bool forward) { history_->Step(forward); };
  commands.goBack = [this] { history_->GoBack(); };
  articleMenu_ = std::make_unique<ArticleMenu>(main, dispatcher_, opener_, state_.files.documents, std::move(commands));
  // Article words are cp1252 and are converted to UTF-8 for the menu.
  views_->Article().SetMenuHook([this](int mode, const std::string& word) {
    articleMenu_->ShowArticleMenu(mode, QString::fromStdString(common::Cp1252ToUtf8(word)));
  });
}

void Application::StopAllMedia() {
  views_->StopMedia();
  // On top of the views' own stop, the MCI commands close any media still open.
  for (const char* command : {"Stop MCI", "Close MCI", "close avi"}) media_->Control().SendMci(command);
}

views::QuizView& Application::quiz() { return views_->Quiz(); }

views::QuizHooks Application::QuizSteps() {
  views::QuizHooks hooks;
  // Replaces the current document with a quiz record of the given type and shows it through the
  // dispatcher.
  hooks.showQuiz = [this](int type) {
    store::DocumentRecord& document = dispatcher_.CurrentDocument;
    document.Domain = 0;
    document.Title = "Quiz";
    document.DocType = static_cast<std::uint8_t>(type);
    dispatcher_.ShowDocument();
  };
  // The screens change without the dispatcher, which must still know the one shown.
  hooks.setDocType = [this](int type) {
    // Both the current and the previous document get the type.
    dispatcher_.CurrentDocument.DocType = dispatcher_.PreviousDocument.DocType = static_cast<std::uint8_t>(type);
  };
  hooks.closeSearchTool = [this] { formMain_->CloseSearchTool(); };
  hooks.fillKeywordList = [this] { searchToolController_->FillKeywordList(); };
  hooks.setStatusPanel = [this](int panel, const QString& text) { formMain_->SetStatusPanel(panel, text); };
  hooks.dataFolder = [this] { return state_.folders.DataFolder; };
  return hooks;
}

activities::ActivityHooks Application::ActivitySteps() {
  activities::ActivityHooks hooks;
  hooks.openSearchTool = [this] { formMain_->ShowSearchTool(); };
  hooks.goBack = [this] { history_->GoBack(); };
  hooks.contextHelp = [this] { sidebar_->ShowContextHelp(); };
  hooks.showStartPage = [this] { startup_.ShowStartPage(); };
  hooks.showIdent = [this](std::int32_t ident) { opener_.ShowIdent(ident); };
  hooks.showArticle = [this](const std::string& title, const std::string& body) { ShowMadeArticle(title, body); };
  // repaint paints at once, unlike update, so the emptied window shows before the activity runs.
  hooks.takePageDown = [this] {
    views_->TakePageDown();
    formMain_->CloseSearchTool();
    formMain_->repaint();
  };
  hooks.showPageAgain = [this] { dispatcher_.ShowDocument(); };
  hooks.stopMedia = [this] { views_->StopMedia(); };
  hooks.currentMediaName = [this] { return dispatcher_.CurrentDocument.MediaName; };
  hooks.endViewer = [this] { formMain_->close(); };
  hooks.quiz = [this](int number) { views_->Quiz().RunActivity(number); };
  return hooks;
}

// Shows an activity's generated text as an article; the title is brought to the fixed title width,
// and the record replaces the current document.
void Application::ShowMadeArticle(const std::string& title, const std::string& body) {
  store::DocumentRecord article;
  article.DocType = store::kArticle;
  article.Title = store::FixedWidth(title, store::kTitleWidth);
  article.Body = body;
  dispatcher_.CurrentDocument = article;
  dispatcher_.ShowDocument();
}

// Dereferences formMain_, so it is valid only after LoadMainWindow has created it. The status bar
// height is turned from pixels into twips, and the last callback resets the current document's
// type to 0.
views::ViewContext Application::MakeViewContext() {
  FormMain& main = *formMain_;
  return views::ViewContext{
      *main.Surface(),
      state_.media,
      state_.files.documents,
      [this] { return state_.settings.FontSize; },
      [&main] { return main.statusBar()->height() * kTwipsPerPixel; },
      [this](std::int32_t ident) { opener_.ShowIdent(ident); },
      [this](const char* caption, int icon, int action) { sidebar_->BuildWithCommand(caption, icon, action); },
      [this] { return searchToolController_->SearchHits(); },
      [this] { sidebar_->Build(); },
      [this] { dispatcher_.CurrentDocument.DocType = 0; },
      media_->Control(),
      media_->Sounds(),
      state_.files.timeline};
}

}  // namespace app
