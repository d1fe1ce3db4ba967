// A reader's favourites through the real main window: made from an article,
// listed in the "Favoris" tab, opened by a double click, renamed, moved by
// drag and drop, and the panel's answers to the names it must refuse.
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/forms/favlist.h"
#include "app/forms/formmain.h"
#include "app/forms/sidebarwidget.h"
#include "app/forms/toolkitpanel.h"
#include "common/favouritefile.h"
#include "common/stringtable.h"
#include "e2e/reader.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kParis = 4004;
constexpr std::int32_t kLong = 1010;  // another article
// The tab number counts from 1, while TabClicked takes an index counting from 0, hence
// kFavouritesTab - 1.
constexpr int kFavouritesTab = 5;
constexpr int kWaitMs = 3000;

// Loads a numbered text of the string table as UTF-8, to compare with what a box said.
QString Res(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

class FavouritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The favourites folder is set before Start so the application uses the temporary folder; its
    // files live in the "Savoria" folder below it.
    reader.SetFavorites(shell.path().string());
    ASSERT_TRUE(reader.Start(QSize(1000, 860)));
  }
  fs::path Root() const { return shell.path() / "Savoria"; }
  // Writes a favourite file of document type 1 at a path relative to Root.
  void Favourite(const std::string& relative, std::int32_t ident = kParis, const std::string& notes = "") {
    testsupport::WriteFile(Root() / relative, common::FavouriteBytes({ident, 1, notes}));
  }
  app::FavList& List() const { return *reader.Window().findChild<app::FavList*>("favList"); }
  QWidget& Control(const char* name) const { return *reader.Window().findChild<QWidget*>(name); }
  void ShowFavouritesTab() {
    reader.Window().OpenSearchTool();
    // The slot is invoked by name, as a click on the tab would call it.
    QMetaObject::invokeMethod(reader.Window().findChild<QObject*>("TabPanel"), "TabClicked",
                              Q_ARG(int, kFavouritesTab - 1));
    Settle();
  }
  QStringList Listed() const {
    QStringList names;
    // Names in row order, so the tests also check the sorting of the list.
    for (int row = 0; row < List().count(); ++row) names << List().item(row)->text();
    return names;
  }
  QListWidgetItem* Entry(const QString& text) const {
    const auto found = List().findItems(text, Qt::MatchExactly);
    // Null when nothing matches exactly; the first entry when several do.
    return found.isEmpty() ? nullptr : found.front();
  }
  void DoubleClick(const QString& text) {
    QListWidgetItem* entry = Entry(text);
    // An ASSERT in a helper only leaves the helper; the caller goes on.
    ASSERT_NE(entry, nullptr) << text.toStdString();
    const QPoint at = List().visualItemRect(entry).center();
    // As the system delivers a double click: a click, then the second press.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }
  // What the next message box says; it is answered with `button`.
  void AnswerNextBox(QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
    // Modals other than message boxes are ignored; the text is written through a reference, so its
    // variable must outlive the box.
    testsupport::WhenModalOpens([&text, button](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) return;
      text = box->text();
      box->button(button)->click();
    });
  }
  // Files dropped on the list at `at`, as a file manager drops them.
  void Drop(const QList<QUrl>& urls, QPoint at) {
    // The same data is sent as enter, move and drop, in that order and synchronously, offering
    // both move and copy.
    QMimeData data;
    data.setUrls(urls);
    QWidget* viewport = List().viewport();
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    Settle();
  }

  testsupport::TempFolder shell{"shell"};
  Reader reader;
};

TEST_F(FavouritesTest, AFavouriteMadeFromAnArticleOpensItAgain) {
  reader.OpenByTypeAhead("paris");
  ASSERT_EQ(reader.CurrentIdent(), kParis);
  bool articleOffered = false;
  // The dialog proposes the title; favDetails shows the details, GetArtikel fetches the article's
  // text into the notes, favOK saves.
  testsupport::WhenModalOpens([&](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), "FormFavorit");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("favFilename")->text(), "Paris");
    auto* fetch = dialog->findChild<QPushButton*>("GetArtikel");
    articleOffered = fetch->isEnabled();
    dialog->findChild<QPushButton*>("favDetails")->click();
    fetch->click();
    dialog->findChild<QPushButton*>("favOK")->click();
  });
  reader.ChooseMenu("menuEditFavorit");
  // The file is polled for, since it is written after the dialog is accepted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Root() / "Paris.dbl"); }, kWaitMs));
  EXPECT_TRUE(articleOffered);
  const common::FavouriteRecord saved = common::ReadFavouriteFile(Root() / "Paris.dbl");
  EXPECT_EQ(saved.Ident, kParis);
  EXPECT_EQ(saved.DocType, 1);
  EXPECT_NE(saved.Notes.find("Loire"), std::string::npos) << "the notes hold the article's text";
  EXPECT_NE(saved.Notes.find("\r\n"), std::string::npos) << "paragraphs end in CR LF";

  // Going home leaves Paris, so the double click below must open it again, and it also closes the
  // search tool.
  reader.ChooseMenu("menuViewHome");
  ASSERT_NE(reader.CurrentIdent(), kParis);
  ShowFavouritesTab();
  EXPECT_EQ(reader.Window().StatusPanel(1), "Favoris");
  EXPECT_EQ(Listed(), QStringList{"Paris"});
  DoubleClick("Paris");
  EXPECT_EQ(reader.CurrentIdent(), kParis);
  EXPECT_FALSE(reader.Window().IsSearchToolOpen());
}

TEST_F(FavouritesTest, AnEntryOfTheHistoryBecomesAFavouriteWithTheTextShown) {
  reader.OpenByTypeAhead("histoire de france");
  ASSERT_EQ(reader.CurrentIdent(), kLong);
  reader.OpenByTypeAhead("paris");
  ASSERT_EQ(reader.CurrentIdent(), kParis);
  reader.Window().OpenSearchTool();
  // Tab index 3 shows the history list.
  QMetaObject::invokeMethod(reader.Window().findChild<QObject*>("TabPanel"), "TabClicked", Q_ARG(int, 3));
  Settle();
  auto& history = *reader.Window().findChild<QTreeWidget*>("HistList");
  const auto found = history.findItems("Histoire", Qt::MatchStartsWith);
  ASSERT_FALSE(found.isEmpty());
  history.setCurrentItem(found.front());
  QString proposed;
  testsupport::WhenModalOpens([&](QWidget* dialog) {
    proposed = dialog->findChild<QLineEdit*>("favFilename")->text();
    dialog->findChild<QPushButton*>("GetArtikel")->click();
    dialog->findChild<QPushButton*>("favOK")->click();
  });
  // The menu's item is found by caption and chosen with Return.
  testsupport::WhenPopupOpens([](QMenu* menu) {
    for (QAction* action : menu->actions())
      if (action->text() == "&Nouveau favori") menu->setActiveAction(action);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  const QPoint at = history.visualItemRect(found.front()).center();
  // Only a right-button release is sent to the history's viewport; the popup handler above answers
  // the menu that follows.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), history.viewport()->mapToGlobal(QPointF(at)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(history.viewport(), &release);
  const fs::path file = Root() / (proposed.toStdString() + ".dbl");
  // The name is known only once the dialog has run, so the wait also requires it to be non-empty.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !proposed.isEmpty() && fs::exists(file); }, kWaitMs)) << proposed.toStdString();
  EXPECT_TRUE(proposed.startsWith("Histoire"));
  const common::FavouriteRecord saved = common::ReadFavouriteFile(file);
  EXPECT_EQ(saved.Ident, kLong);
  // The favourite points to the history's article, but its notes come from Paris, the article on
  // screen, which names the Loire.
  EXPECT_NE(saved.Notes.find("Loire"), std::string::npos) << "the notes are the text of the article shown";
  EXPECT_EQ(reader.CurrentIdent(), kParis);
}

TEST_F(FavouritesTest, FoldersComeFirstAndAreEnteredAndLeft) {
  Favourite("a.dbl");
  // A file named ".dbl" is listed with an empty name, which sorts before "a"; the folder "b" comes
  // before both.
  Favourite(".dbl");
  Favourite("b/c/deep.dbl");
  ShowFavouritesTab();
  EXPECT_EQ(Listed(), (QStringList{"b", "", "a"}));
  auto& path = *reader.Window().findChild<QLabel*>("favPathInfo");
  EXPECT_EQ(path.text(), "/");
  // Going up from the root leaves the list as it was.
  QTest::mouseClick(&Control("FolderUp"), Qt::LeftButton);
  EXPECT_EQ(Listed(), (QStringList{"b", "", "a"})) << "up from the root stays at the root";
  DoubleClick("b");
  EXPECT_EQ(path.text(), "/b/");
  DoubleClick("c");
  EXPECT_EQ(Listed(), QStringList{"deep"});
  // Going up from "c" returns to "b".
  QTest::mouseClick(&Control("FolderUp"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(path.text(), "/b/");
}

TEST_F(FavouritesTest, TheListFollowsChangesMadeByOthers) {
  ShowFavouritesTab();
  EXPECT_TRUE(Listed().isEmpty());
  // The file is written outside the panel, and the list picks it up within kWaitMs without any
  // action of the reader.
  Favourite("du dehors.dbl");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Listed() == QStringList{"du dehors"}; }, kWaitMs));
}

TEST_F(FavouritesTest, RenamingOntoAnotherFavouriteIsRefused) {
  Favourite("a.dbl", kParis, "notes de a");
  Favourite("b.dbl", kLong);
  ShowFavouritesTab();
  QString said;
  AnswerNextBox(said);
  // Editing an item's text renames its file; onto "b" it is refused with text 269 and both files
  // stay as they were.
  Entry("a")->setText("b");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, kWaitMs));
  Settle();
  EXPECT_EQ(said, Res(269));
  EXPECT_EQ(Listed(), (QStringList{"a", "b"}));
  EXPECT_EQ(common::ReadFavouriteFile(Root() / "b.dbl").Ident, kLong);
  // A free name is accepted, and the notes move with the file.
  Entry("a")->setText("c");
  Settle();
  EXPECT_EQ(Listed(), (QStringList{"b", "c"}));
  EXPECT_EQ(common::ReadFavouriteFile(Root() / "c.dbl").Notes, "notes de a");
}

TEST_F(FavouritesTest, NamesAreTrimmedCheckedAndMayBeEmpty) {
  reader.OpenByTypeAhead("paris");
  ShowFavouritesTab();
  struct Case {
    QString typed;
    const char* file;  // nullptr: refused with text 265
  } const cases[] = {{"   Devant", "Devant.dbl"}, {"", ".dbl"}, {"a/b", nullptr}, {"x:y", nullptr}};
  for (const Case& c : cases) {
    QString refusal;
    testsupport::WhenModalOpens([&](QWidget* dialog) {
      dialog->findChild<QLineEdit*>("favFilename")->setText(c.typed);
      // The refusal box opens while the dialog is still up, so its answer is registered from
      // inside the dialog's handler.
      AnswerNextBox(refusal);
      dialog->findChild<QPushButton*>("favOK")->click();
      // After a refusal the dialog stays open and is cancelled, so the next case starts afresh.
      if (dialog->isVisible()) dialog->findChild<QPushButton*>("favCancel")->click();
    });
    // Sidebar action 8 opens the favourite dialog for the current article.
    QMetaObject::invokeMethod(reader.Window().Sidebar(), "ActionClicked", Q_ARG(int, 8));
    Settle();
    if (c.file != nullptr) {
      EXPECT_TRUE(fs::exists(Root() / c.file)) << c.typed.toStdString();
      EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    } else {
      EXPECT_EQ(refusal, Res(265)) << c.typed.toStdString();
    }
  }
  EXPECT_EQ(Listed(), (QStringList{"", "Devant"}));
  // Only the two accepted names left a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(Root()), fs::directory_iterator()), 2);
}

TEST_F(FavouritesTest, DropsMoveFilesIntoTheFolderTheyFallOn) {
  Favourite("a.dbl");
  fs::create_directory(Root() / "Voyages");
  testsupport::TempFolder desktop{"desktop"};
  testsupport::WriteFile(desktop.path() / "Lyon.dbl", common::FavouriteBytes({kLong, 1, ""}));
  ShowFavouritesTab();

  Drop({QUrl::fromLocalFile(QString::fromStdString((desktop.path() / "Lyon.dbl").string()))},
       List().visualItemRect(Entry("a")).center() + QPoint(0, 200));
  EXPECT_EQ(Listed(), (QStringList{"Voyages", "a", "Lyon"}));
  EXPECT_FALSE(fs::exists(desktop.path() / "Lyon.dbl")) << "moved, not copied";

  // Dropped on the row of a folder, the file goes into that folder and leaves the list.
  Drop({QUrl::fromLocalFile(QString::fromStdString((Root() / "a.dbl").string()))},
       List().visualItemRect(Entry("Voyages")).center());
  EXPECT_EQ(Listed(), (QStringList{"Voyages", "Lyon"}));
  EXPECT_TRUE(fs::exists(Root() / "Voyages" / "a.dbl"));
}

TEST_F(FavouritesTest, DraggedFavouritesLeaveAsFilesButFoldersStay) {
  Favourite("a.dbl");
  Favourite("z.dbl");
  fs::create_directory(Root() / "Voyages");
  ShowFavouritesTab();
  Entry("a")->setSelected(true);
  Entry("z")->setSelected(true);
  // The selected favourites leave as URLs of their existing files, in list order.
  const QList<QUrl> urls = List().DraggedFiles();
  ASSERT_EQ(urls.size(), 2);
  for (const QUrl& url : urls) EXPECT_TRUE(fs::exists(url.toLocalFile().toStdString())) << url.toString().toStdString();
  EXPECT_EQ(urls[0].fileName(), "a.dbl");
  Entry("Voyages")->setSelected(true);
  // Once a folder is selected too, nothing can be dragged.
  EXPECT_TRUE(List().DraggedFiles().isEmpty()) << "a selection with a folder cannot be dragged";
}

TEST_F(FavouritesTest, QuizAndUnstoredDocumentsCannotBecomeFavourites) {
  reader.OpenByTypeAhead("paris");
  for (const auto& [type, ident, text] :
       {std::tuple{std::uint8_t{100}, kParis, common::kStrFavNoQuiz}, std::tuple{std::uint8_t{1}, -1, common::kStrFavNotStored}}) {
    store::DocumentRecord& current = reader.CurrentDocument();
    current.DocType = type;
    current.Ident = ident;
    QString said;
    AnswerNextBox(said);
    reader.ChooseMenu("menuEditFavorit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, kWaitMs));
    EXPECT_EQ(said, Res(text));
  }
  // Neither refusal wrote a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(Root()), fs::directory_iterator()), 0);
}

}  // namespace
}  // namespace e2e
