/*
 * Drives the program's start and end. Main runs a fixed sequence behind a splash window: find disc
 * 1, read the install path and favourites folder, load the main window through the hooks, open the
 * data files and fill the trees, load the settings, fit the window to the screen and load its
 * background, then show the start page unless "-nostart" was given. Each step advances the
 * splash's progress; a refused disc or unreadable data files end start-up with false once the user
 * has been told. Unload writes the settings with the current document's ident, which start mode 3
 * reopens next time.
 */
#include "app/startupcontroller.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QTreeWidget>

#include "app/cdlocator.h"
#include "app/favoritesfolder.h"
#include "app/forms/formcd.h"
#include "app/forms/formmain.h"
#include "app/forms/formsplash.h"
#include "app/forms/sidebarwidget.h"
#include "app/forms/toolkitpanel.h"
#include "common/installation.h"
#include "app/resstring.h"
#include "app/startupchoices.h"
#include "app/treefill.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "store/storeerror.h"
#include "views/imagelists.h"

namespace app {

StartupController::StartupController(platform::SettingsStore& store, platform::Registry& registry,
                                     const platform::CdDrives& drives, RunState& state,
                                     search::SearchToolState& searchTool, Dispatcher& dispatcher,
                                     DocumentOpener& opener, StartupHooks hooks)
    : store_(store),
      registry_(registry),
      drives_(drives),
      state_(state),
      searchTool_(searchTool),
      dispatcher_(dispatcher),
      opener_(opener),
      hooks_(std::move(hooks)) {}

StartupController::~StartupController() = default;

bool StartupController::RequireCD(int cd) {
  // The program folder is set on every call, before the disc is searched.
  state_.folders.ProgramFolder =
      common::WithTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
  if (LocateCD(drives_, cd, state_.media)) return true;
  // The busy cursor is lifted so the user can work the insert-disc dialog, which is given the same
  // search to retry.
  QApplication::restoreOverrideCursor();
  FormCD dialog(cd, [this, cd] { return LocateCD(drives_, cd, state_.media); }, window_);
  const bool found = dialog.exec() == QDialog::Accepted;
  // The wait cursor comes back only while the start-up splash is up; on the first call from Main
  // no splash exists yet, so none is set.
  if (startingUp_ && splash_) QApplication::setOverrideCursor(Qt::WaitCursor);
  return found;
}

bool StartupController::Main(const QStringList& arguments) {
  startingUp_ = true;
  common::AdoptInstalledEncyclopedia(store_, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  if (!RequireCD(1)) return false;
  splash_ = std::make_unique<FormSplash>();
  splash_->show();
  splash_->repaint();
  QApplication::processEvents();

  // DataFolder must be set here, before the favourites folder, the logo, the data files and the
  // trees, which all read from it.
  state_.folders.DataFolder = common::WithTrailingSeparator(common::GetSetting(store_, "InstallPath"));
  state_.folders.FavoritesFolder = LocateFavoritesFolder(registry_, state_.folders.DataFolder);
  splash_->SetProgress(1);

  // window_ stays null until here, so the disc dialog of RequireCD(1) above has no parent window.
  window_ = &hooks_.loadMainWindow();
  window_->Sidebar()->LoadLogo(state_.folders.DataFolder);
  window_->setWindowTitle(ResString(common::kStrTitle));
  // On failure OpenDataFiles has already closed the splash and shown the message.
  if (!OpenDataFiles()) return false;
  state_.settings = LoadSettings(store_);
  window_->SetAutoExpand(state_.settings.AutoExpand);
  window_->CheckFontSize(state_.settings.FontSize);
  hooks_.settingsLoaded();
  splash_->SetProgress(5);
  splash_->SetProgress(6);
  splash_->SetProgress(7);
  SelectFirstNodes();
  store::FillCategoryTables(state_.categories);
  FitMainWindow();
  splash_->SetProgress(8);
  // No document is current yet, so a start mode that dispatches the current document again finds
  // the no-document type.
  dispatcher_.CurrentDocument.DocType = store::kNoDocument;
  hooks_.fillKeywordList();
  splash_->SetProgress(9);
  LoadBackground();
  splash_->SetProgress(10);

  // Shown first, so that the controls have their final places before the
  // start page is laid out into them: laid out earlier, it would be laid out
  // a second time as the window comes up. Nothing is painted before the
  // event loop runs, so the reader sees the page in the first frame all the same.
  window_->show();
  // The arguments after the program name are joined with spaces, so "-nostart" is found in any
  // position and any capitals.
  if (!HasNoStartSwitch(arguments.mid(1).join(' ').trimmed().toStdString())) ShowStartPage();
  splash_.reset();
  // The splash had the keyboard; the reader types into the main window next.
  window_->activateWindow();
  QApplication::restoreOverrideCursor();
  startingUp_ = false;
  return true;
}

bool StartupController::OpenDataFiles() {
  try {
    const std::string& folder = state_.folders.DataFolder;
    // The four stores are built into a temporary first, so a StoreError from any of them leaves
    // state_.files unassigned; an error thrown while filling the trees is caught by the same
    // handler.
    state_.files = {store::DocumentStore(folder), store::KeywordFiles(folder), store::FullTextFile(folder),
                    store::TimelineFile(folder)};
    splash_->SetProgress(2);
    FillTrees();
    return true;
  } catch (const store::StoreError&) {
    // Main returns false right after, so the splash and the wait cursor are cleared here before
    // the message.
    splash_.reset();
    QApplication::restoreOverrideCursor();
    QMessageBox::information(nullptr, ResString(common::kStrTitle), ResString(common::kStrFilesNotOpened));
    return false;
  }
}

void StartupController::FillTrees() {
  const QList<QIcon>& icons = views::images::OutlineImages();
  // The search tool keeps the tables read here, and each widget is filled from those same tables.
  searchTool_.MediaTreeTable = store::ReadTreeFile(state_.folders.DataFolder, "media99");
  FillTree(*window_->ToolKit()->MediaTree(), searchTool_.MediaTreeTable, icons);
  splash_->SetProgress(3);
  searchTool_.ThemeTree = store::ReadTreeFile(state_.folders.DataFolder, "varelo99");
  FillTree(*window_->ToolKit()->Tree(), searchTool_.ThemeTree, icons);
  splash_->SetProgress(4);
}

void StartupController::SelectFirstNodes() {
  QTreeWidget* theme = window_->ToolKit()->Tree();
  theme->setCurrentItem(theme->topLevelItem(0));
  QTreeWidget* media = window_->ToolKit()->MediaTree();
  media->setCurrentItem(media->topLevelItem(0));
  // An empty media tree leaves the media filter name empty.
  searchTool_.MediaFilterName = media->topLevelItem(0) ? media->topLevelItem(0)->text(0).toStdString() : "";
}

void StartupController::FitMainWindow() {
  const QScreen* screen = QApplication::primaryScreen();
  // Without a primary screen an 800-wide area is assumed, which gives a 730 by 540 window,
  // maximized.
  const QRect available = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  screenWidth_ = available.width();
  const WindowGeometry size = MainWindowGeometry(screenWidth_);
  window_->resize(size.width, size.height);
  // The window is centred on the screen: on 1024 by 768, QRect::center is (511, 383), so an 800 by
  // 600 window goes to (111, 83).
  window_->move(available.center() - QPoint(size.width / 2, size.height / 2));
  if (size.maximized) window_->setWindowState(Qt::WindowMaximized);
}

void StartupController::LoadBackground() {
  // A missing picture only leaves the window plain.
  QImageReader reader(QString::fromStdString(state_.media.BitmapFolder + BackgroundFileName(screenWidth_)));
  reader.setDecideFormatFromContent(true);
  window_->SetBackground(reader.read());
}

void StartupController::ShowStartPage() {
  const auto ident = StartPageIdent(
      state_.settings.StartUpMode,
      static_cast<std::int32_t>(common::ReadNumber(common::GetSetting(store_, "LastIdent"))));
  // If the start document cannot be loaded, nothing is shown and the status is left as it is; a
  // mode with no start document dispatches the current one again.
  if (ident && !opener_.LoadIdent(*ident)) return;
  dispatcher_.ShowDocument();
  window_->ClearStatus();
}

void StartupController::Unload() { SaveSettings(store_, state_.settings, dispatcher_.CurrentDocument.Ident); }

}  // namespace app
