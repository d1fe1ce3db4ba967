#include "app/application.h"

#include <QApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>

#include "app/favoritesfolder.h"
#include "app/forms/formcd.h"
#include "app/forms/formmain.h"
#include "app/forms/formsplash.h"
#include "app/startupchoices.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "common/stringtable.h"
#include "store/storeerror.h"

namespace app {
namespace {

QString ResString(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace

Application::Application(platform::SettingsStore& settings, platform::Registry& registry,
                         const platform::CdDrives& drives)
    : store_(settings), registry_(registry), drives_(drives), dispatcher_(Hooks()) {}

DispatchHooks Application::Hooks() {
  DispatchHooks hooks;
  hooks.setBusy = [](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  hooks.requireCd = [this](int cd) { return RequireCD(cd); };
  return hooks;
}

Application::~Application() = default;

bool Application::RequireCD(int cd) {
  folders_.ProgramFolder = common::WithTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
  if (LocateCD(drives_, cd, media_)) return true;
  QApplication::restoreOverrideCursor();
  FormCD dialog(cd, [this, cd] { return LocateCD(drives_, cd, media_); }, formMain_.get());
  const bool found = dialog.exec() == QDialog::Accepted;
  if (startingUp_ && splash_) QApplication::setOverrideCursor(Qt::WaitCursor);
  return found;
}

bool Application::Main(const QStringList& arguments) {
  startingUp_ = true;
  if (!RequireCD(1)) return false;
  splash_ = std::make_unique<FormSplash>();
  splash_->show();
  splash_->repaint();
  QApplication::processEvents();

  folders_.DataFolder = common::WithTrailingSeparator(common::GetSetting(store_, "InstallPath"));
  folders_.FavoritesFolder = LocateFavoritesFolder(registry_, folders_.DataFolder);
  splash_->SetProgress(1);

  formMain_ = std::make_unique<FormMain>();
  formMain_->setWindowTitle(ResString(common::kStrTitle));
  connect(formMain_.get(), &FormMain::Unloading, this, &Application::Unload);
  if (!OpenDataFiles()) return false;
  splash_->SetProgress(2);
  splash_->SetProgress(3);
  splash_->SetProgress(4);
  settings_ = LoadSettings(store_);
  splash_->SetProgress(5);
  splash_->SetProgress(6);
  splash_->SetProgress(7);
  store::FillCategoryTables(categories_);
  FitMainWindow();
  splash_->SetProgress(8);
  dispatcher_.CurrentDocument.DocType = store::kNoDocument;
  splash_->SetProgress(9);
  LoadBackground();
  splash_->SetProgress(10);

  if (!HasNoStartSwitch(arguments.mid(1).join(' ').trimmed().toStdString())) ShowStartPage();
  formMain_->show();
  splash_.reset();
  QApplication::restoreOverrideCursor();
  startingUp_ = false;
  return true;
}

bool Application::OpenDataFiles() {
  try {
    documents_ = store::DocumentStore(folders_.DataFolder);
    return true;
  } catch (const store::StoreError&) {
    splash_.reset();
    QApplication::restoreOverrideCursor();
    QMessageBox::information(nullptr, ResString(common::kStrTitle), ResString(common::kStrFilesNotOpened));
    return false;
  }
}

void Application::FitMainWindow() {
  const QScreen* screen = QApplication::primaryScreen();
  const QRect available = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  screenWidth_ = available.width();
  const WindowGeometry size = MainWindowGeometry(screenWidth_);
  formMain_->resize(size.width, size.height);
  formMain_->move(available.center() - QPoint(size.width / 2, size.height / 2));
  if (size.maximized) formMain_->setWindowState(Qt::WindowMaximized);
}

void Application::LoadBackground() {
  // A missing picture only leaves the window plain.
  QImageReader reader(QString::fromStdString(media_.BitmapFolder + BackgroundFileName(screenWidth_)));
  reader.setDecideFormatFromContent(true);
  formMain_->SetBackground(reader.read());
}

void Application::ShowStartPage() {
  const auto ident = StartPageIdent(settings_.StartUpMode,
                                    static_cast<std::int32_t>(common::ReadNumber(common::GetSetting(store_, "LastIdent"))));
  if (ident && !LoadIntoCurrent(*ident)) return;
  dispatcher_.ShowDocument();
}

bool Application::LoadIntoCurrent(std::int32_t ident) {
  try {
    dispatcher_.CurrentDocument = documents_.LoadDocumentByIdent(ident);
    return true;
  } catch (const store::StoreError&) {
    QMessageBox::warning(formMain_.get(), ResString(common::kStrTitle),
                         ResString(common::kStrDocumentUnreadable));
    return false;
  }
}

void Application::Unload() {
  SaveSettings(store_, settings_, dispatcher_.CurrentDocument.Ident);
}

}  // namespace app
