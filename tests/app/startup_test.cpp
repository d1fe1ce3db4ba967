// The viewer's start-up, shutdown and history against the built sample
// encyclopedia, with settings, registry and drives held in memory.
#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "app/documentopener.h"
#include "app/forms/formcd.h"
#include "app/forms/formmain.h"
#include "app/forms/sidebarwidget.h"
#include "app/historycontroller.h"
#include "common/registry.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "support/listeddrives.h"
#include "support/tempfolder.h"
#include "support/modal.h"

namespace app {
namespace {

using testsupport::WhenModalOpens;

// Wires an Application to in-memory settings, registry and drive list, so start-up reads only what
// SetUp puts there.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The favorites path is read from this key; the application adds "Savoria/" below it.
    registry.AddKey(std::string(common::kShellFoldersKey));
    common::RegWriteValue(registry, common::kShellFoldersKey, "Favorites", favorites.path().string(),
                          platform::RegType::String);
    // Stored without a trailing slash; DataFolder is expected with one.
    common::SaveSetting(settings, "InstallPath", std::string(SAMPLE_OUT) + "/data");
    // cd2 is listed first, yet media folders are still expected on cd1.
    drives.roots = {std::string(SAMPLE_OUT) + "/cd2", std::string(SAMPLE_OUT) + "/cd1"};
  }
  bool Start(const QStringList& arguments = {"varelo99"}) { return application.Main(arguments); }
  std::string Get(const char* name) const { return common::GetSetting(settings, name); }

  testsupport::TempFolder favorites{"fav"};
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  testsupport::ListedDrives drives;
  Application application{settings, registry, drives};
};

TEST_F(StartupTest, StartsOnTheWelcomePageAndSavesOnClose) {
  ASSERT_TRUE(Start());
  FormMain* main = application.MainWindow();
  EXPECT_EQ(main->windowTitle(), "Savoria 1999");
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(application.StartingUp());
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 60019);
  EXPECT_EQ(application.folders().DataFolder, std::string(SAMPLE_OUT) + "/data/");
  EXPECT_EQ(application.folders().FavoritesFolder, favorites.slash() + "Savoria/");
  EXPECT_EQ(application.mediaFolders().BitmapFolder, std::string(SAMPLE_OUT) + "/cd1/media/bmp/");
  EXPECT_FALSE(main->Background().isNull());
  for (const QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "FormSplash");
  EXPECT_NE(application.categories().Domain(5).Name.find("Politique"), std::string::npos);

  // Closing saves the state: numbers with a leading space and AutoExpand as "-1".
  main->close();
  EXPECT_EQ(Get("LastIdent"), " 60019");
  EXPECT_EQ(Get("FontSize"), " 12");
  EXPECT_EQ(Get("AutoExpand"), "-1");
}

TEST_F(StartupTest, NoStartLeavesTheWindowEmpty) {
  // A file argument with -NoStart opens no document, so " 0" is saved as the last ident.
  ASSERT_TRUE(Start({"varelo99", "/tmp/x.dbl", "-NoStart"}));
  EXPECT_EQ(application.dispatcher().CurrentDocument.DocType, 0);
  application.MainWindow()->close();
  EXPECT_EQ(Get("LastIdent"), " 0");
}

TEST_F(StartupTest, StartModeThreeReopensTheLastDocument) {
  common::SaveSetting(settings, "StartUpMode", " 3");
  common::SaveSetting(settings, "LastIdent", " 1007");
  ASSERT_TRUE(Start());
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 1007);
}

TEST_F(StartupTest, AnUnreadableStartDocumentIsReportedAndNothingIsShown) {
  common::SaveSetting(settings, "StartUpMode", " 3");
  common::SaveSetting(settings, "LastIdent", " 999999");
  QString message;
  // Registered before Start, because the box opens inside Main and waits until it is closed.
  WhenModalOpens([&](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(message.startsWith("Ce document n'a pas pu être lu.")) << message.toStdString();
  EXPECT_EQ(application.dispatcher().CurrentDocument.DocType, 0);
}

TEST_F(StartupTest, UnopenableDataFilesEndTheProgramWithMessage250) {
  testsupport::TempFolder empty("empty");
  common::SaveSetting(settings, "InstallPath", empty.path().string());
  QString message;
  WhenModalOpens([&](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  // Main answers false once the data files cannot be opened.
  EXPECT_FALSE(Start());
  EXPECT_TRUE(message.startsWith("Les fichiers de Savoria 1999 n'ont pas pu être ouverts.")) << message.toStdString();
}

TEST_F(StartupTest, RefusingTheDiscEndsTheProgramBeforeTheSplash) {
  drives.roots = {std::string(SAMPLE_OUT) + "/cd2"};
  QString disc;
  WhenModalOpens([&](QWidget* dialog) {
    disc = dialog->findChild<QLabel*>("CD")->text();
    // Retry with the disc still missing keeps the dialog open; Cancel then makes Main return false
    // before any main window exists.
    dialog->findChild<QPushButton*>("btnRetry")->click();  // still missing: stays open
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QPushButton*>("btnCancel")->click();
  });
  EXPECT_FALSE(Start());
  EXPECT_EQ(disc, "Savoria 1999 - CD N°1");
  EXPECT_EQ(application.MainWindow(), nullptr);
}

TEST_F(StartupTest, HistoryStepsAndSurvivesARestart) {
  ASSERT_TRUE(Start());
  FormMain* main = application.MainWindow();
  EXPECT_FALSE(main->MenuItem("menuEditBack")->isEnabled());
  // After next then previous the history holds two entries, and Back returns to the document seen
  // before the welcome page.
  main->MenuItem("menuEditNext")->trigger();  // F7: the next title in the alphabet
  const std::int32_t next = application.dispatcher().CurrentDocument.Ident;
  EXPECT_NE(next, 60019);
  EXPECT_TRUE(main->MenuItem("menuEditBack")->isEnabled());
  main->MenuItem("menuEditPrev")->trigger();  // F6 comes back to the welcome page
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 60019);
  main->MenuItem("menuEditBack")->trigger();  // Ctrl+Z: the document before
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, next);
  auto* list = main->findChild<QTreeWidget*>("HistList");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), "a 2");
  main->close();
  EXPECT_EQ(Get("VerlCount"), " 2");

  common::SaveSetting(settings, "StartUpMode", " 3");
  // A second Application on the same settings store reads back what the first saved on close.
  Application again(settings, registry, drives);
  ASSERT_TRUE(again.Main({"varelo99"}));
  EXPECT_EQ(again.dispatcher().CurrentDocument.Ident, next);  // the last document shown
  EXPECT_EQ(again.MainWindow()->findChild<QTreeWidget*>("HistList")->topLevelItemCount(), 2);
}

TEST_F(StartupTest, GoingBackWithOneEntrySaysSo) {
  ASSERT_TRUE(Start());
  QString message;
  WhenModalOpens([&](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  // The menu item is disabled here; the sidebar's "Retour" still answers.
  EXPECT_FALSE(application.MainWindow()->MenuItem("menuEditBack")->isEnabled());
  // The signal is emitted directly because the disabled menu item cannot be triggered.
  emit application.MainWindow()->Sidebar()->ActionClicked(kSidebarBack);
  EXPECT_EQ(message, "Vous ne pouvez par revenir en arrière.");
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 60019);
}

TEST_F(StartupTest, RetryFindsTheDiscOnceInserted) {
  drives.roots = {};
  WhenModalOpens([&](QWidget* dialog) {
    // The disc appears only once the dialog is up, so Retry finds it and start-up goes on.
    drives.roots = {std::string(SAMPLE_OUT) + "/cd1"};
    dialog->findChild<QPushButton*>("btnRetry")->click();
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 60019);
}

// The history on its own: a bare main window and a dispatcher without views.
TEST(HistoryController, RecordsGoesBackAndTurnsRetourOff) {
  FormMain window;
  const store::DocumentStore documents(std::string(SAMPLE_OUT) + "/data/");
  search::History history;
  search::VisitedRing visited;
  std::unique_ptr<HistoryController> controller;
  DispatchHooks hooks;
  // Captures controller by reference; it is created before any ShowIdent, so the hook never runs
  // while it is still null.
  hooks.addToHistory = [&controller](const store::DocumentRecord& shown) { controller->AddToHistory(shown); };
  Dispatcher dispatcher(hooks);
  DocumentOpener opener(dispatcher, documents, [&window] { return &window; });
  controller = std::make_unique<HistoryController>(window, history, visited, dispatcher, opener);
  QAction* back = window.MenuItem("menuEditBack");

  // Showing the same ident twice in a row records one entry.
  for (const std::int32_t ident : {1001, 4004, 4004}) opener.ShowIdent(ident);  // the same twice: one entry
  ASSERT_EQ(history.size(), 2u);
  EXPECT_TRUE(back->isEnabled());
  EXPECT_TRUE(visited.Contains(1001) && visited.Contains(4004));
  const auto* list = window.findChild<QTreeWidget*>("HistList");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Paris");
  EXPECT_EQ(list->topLevelItem(1)->data(0, Qt::UserRole).toString(), "a 1");

  // Back shows 1001, leaves one entry and disables itself.
  back->trigger();
  EXPECT_EQ(dispatcher.CurrentDocument.Ident, 1001);
  EXPECT_EQ(history.size(), 1u);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_EQ(list->topLevelItemCount(), 1);
}

}  // namespace
}  // namespace app
