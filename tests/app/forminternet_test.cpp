// The update dialog over an FTP server on loopback, and the node of the theme
// tree that lists what it fetched.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/forms/forminternet.h"
#include "app/treefill.h"
#include "common/stringtable.h"
#include "platform/net/curlftptransfer.h"
#include "support/tempfolder.h"
#include "update/articlefile.h"
#include "update/loopbackserver.h"
#include "support/modal.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackServer;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Builds an article file with the given title and one entry of 20000 characters under `keyword`.
// The default keyword has an accented letter.
std::string Article(const std::string& title, const std::string& keyword = "Entrée") {
  return update::WriteArticleFile(title, {{keyword, 1, std::string(20000, 'x')}});
}

using testsupport::MessageCatcher;

// Each test gets an empty server root and an empty download folder. The real curl transfer object
// is shared by whichever dialog is open. Help requests are recorded in helpTopics instead of
// opening the help window.
class FormInternetTest : public ::testing::Test {
 protected:
  void Open(update::ServerSettings server) {
    dialog = std::make_unique<FormInternet>(download.slash(), server, transfer);
    dialog->SetHelp([this](int topic) { helpTopics.push_back(topic); });
    dialog->show();
  }
  template <typename W = QWidget>
  W* Find(const char* name) {
    W* widget = dialog->findChild<W*>(name);
    // A missing child is reported by its name.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  int Panel() { return Find<QStackedWidget>("")->currentIndex(); }
  // Starts the transfer and waits for the message that ends it.
  QString RunToTheEnd() {
    MessageCatcher messages;
    Find<QPushButton>("StartFTP")->click();
    // Spins the event loop for up to 20 s until the message that ends the transfer has been
    // caught. value(0) gives an empty string if none came, so the caller's comparison fails
    // instead of reading past the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 20000));
    return messages.texts.value(0);
  }
  void ExpectUsableAgain() {
    // The state every end of a transfer must restore: OK, Cancel and the tabs on, Stop off,
    // statistics hidden, the first panel shown and no busy cursor.
    for (const char* name : {"IOK", "ICancel", "TabPanel"}) EXPECT_TRUE(Find(name)->isEnabled()) << name;
    EXPECT_FALSE(Find("StopFTP")->isEnabled());
    // isVisibleTo checks the widget against the dialog, apart from whether the dialog itself is on
    // screen.
    EXPECT_FALSE(Find("Statistiques")->isVisibleTo(dialog.get()));
    EXPECT_EQ(Panel(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  TempFolder root{"ftproot"};
  TempFolder download{"inet"};
  platform::net::CurlFtpTransfer transfer;
  std::unique_ptr<FormInternet> dialog;
  std::vector<int> helpTopics;
};

TEST_F(FormInternetTest, TheTabsBringTheirPanelsAndTheFolderPanelShowsWhatTheFolderHolds) {
  // A sub-folder holding one article gives the folder list something to open.
  fs::create_directories(download.path() / "sous-dossier");
  WriteFile(download.path() / "sous-dossier" / "a.lxp", Article("A"));
  Open({});
  EXPECT_EQ(Find<QLabel>("ftpStatus")->text().toStdString(), common::LoadResString(730));
  EXPECT_EQ(Find<QLabel>("Willkommen")->text().toStdString(), common::LoadResString(232));
  EXPECT_EQ(Find<QLabel>("Anleitung")->text().toStdString(), common::LoadResString(227));
  auto* tabs = Find<QTabBar>("TabPanel");
  // Going from 2 down to 0 makes every step a real change of tab, so each one must move the panel
  // index along with it.
  for (int tab : {2, 1, 0}) {
    tabs->setCurrentIndex(tab);
    EXPECT_EQ(Panel(), tab);
  }
  tabs->setCurrentIndex(2);
  auto* path = Find<QLineEdit>("ActualPath");
  auto* found = Find<QLabel>("FilesFound");
  EXPECT_EQ(path->text().toStdString(), download.slash());
  EXPECT_TRUE(path->isReadOnly());
  // In the download folder itself the found-files label has one text in grey; in a folder holding
  // an article it has another text in black.
  EXPECT_EQ(found->text().toStdString(), common::LoadResString(229));
  EXPECT_TRUE(found->styleSheet().contains("#808080"));

  // Opening the sub-folder in the folder list makes it the current path.
  auto* folders = Find<QListWidget>("InetDir");
  // MatchEndsWith allows the item text to carry something before the folder name.
  const auto items = folders->findItems("sous-dossier", Qt::MatchEndsWith);
  ASSERT_EQ(items.size(), 1);
  // Emitting itemActivated runs the same slot as a double click or Enter on the item.
  emit folders->itemActivated(items[0]);
  EXPECT_EQ(path->text().toStdString(), download.slash() + "sous-dossier/");
  EXPECT_EQ(found->text().toStdString(), common::LoadResString(230));
  EXPECT_TRUE(found->styleSheet().contains("black"));

  // The drive list names the volume of the folder; one that cannot be read is
  // refused with a warning and the list returns to the last good drive.
  auto* drives = Find<QComboBox>("InetDrive");
  const QString good = drives->currentData().toString();
  EXPECT_FALSE(good.isEmpty());
  // The added entry's data names a path that does not exist.
  drives->addItem("absent", "/no/such/drive");
  drives->setCurrentIndex(drives->count() - 1);
  MessageCatcher messages;
  // The dialog reacts to activated. On the unreadable drive it warns once, puts the combo back on
  // the last good drive and leaves the path as it was.
  emit drives->activated(drives->count() - 1);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0].toStdString(), common::LoadResString(228));
  EXPECT_EQ(messages.icons[0], QMessageBox::Warning);
  EXPECT_EQ(drives->currentData().toString(), good);
  EXPECT_EQ(path->text().toStdString(), download.slash() + "sous-dossier/");

  // Esc calls the help instead of closing; "OK" keeps the path shown.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Esc goes to the help callback with topic 502 instead of rejecting the dialog.
  QApplication::sendEvent(dialog.get(), &escape);
  EXPECT_EQ(helpTopics, std::vector<int>{502});
  EXPECT_TRUE(dialog->isVisible());
  Find<QPushButton>("IOK")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Folder returns the path that was shown when OK was pressed.
  EXPECT_EQ(dialog->Folder(), download.slash() + "sous-dossier/");
}

TEST_F(FormInternetTest, TheAnimationRocksThroughItsFiveTiles) {
  Open({});
  auto* timer = Find<QTimer>("AnimTimer");
  EXPECT_EQ(timer->interval(), 500);
  auto* picture = Find<QLabel>("Albern");
  EXPECT_EQ(picture->size(), QSize(32, 32));
  std::vector<int> frames;
  std::vector<QImage> tiles(5);
  // Ten ticks run 1 to 4, back down to 0 and up again, swinging across the five frames. Each
  // frame's picture is kept so that neighbouring frames can be compared.
  for (int tick = 0; tick < 10; ++tick) {
    QMetaObject::invokeMethod(timer, "timeout");
    frames.push_back(dialog->AnimationFrame());
    tiles[static_cast<std::size_t>(frames.back())] = picture->pixmap().toImage();
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1, 2}));
  for (std::size_t k = 1; k < tiles.size(); ++k) EXPECT_NE(tiles[k], tiles[k - 1]) << k;
}

// One way the transfer can end. `message` is the number of the string expected in the closing
// message, and the defaults are the right password and the folder that exists.
struct EndCase {
  const char* name;
  std::string index;  // empty: no index on the server
  std::string password = LoopbackServer::kPassword;
  std::string path = "notices";
  int message;
  int files = 0;  // article files in the folder afterwards
};

TEST_F(FormInternetTest, EachEndOfTheTransferHasItsMessageAndLeavesTheDialogUsable) {
  // A line starting with "###" ends the index. Listed first, it makes the fetch take nothing, so
  // the later "a" is ignored. A listed article absent from the server, like "z", is skipped while
  // "a" is still kept.
  const std::vector<EndCase> cases = {
      {"fetched", "a,Astronomie\nb,Botanique\n###,fin\n", LoopbackServer::kPassword, "notices", 737, 2},
      {"nothing listed", "###,fin\na,Astronomie\n", LoopbackServer::kPassword, "notices", 736},
      {"wrong password", "a,Astronomie\n", "faux", "notices", 732},
      {"no such folder", "a,Astronomie\n", LoopbackServer::kPassword, "ailleurs", 733},
      {"no index", "", LoopbackServer::kPassword, "notices", 734},
      {"article missing", "a,Astronomie\nz,Zoologie\n", LoopbackServer::kPassword, "notices", 735, 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh folders for each case, so files from one case are not counted in the next. The server
    // lives until the end of the loop body, after the transfer has finished.
    const TempFolder server_root("ftproot");
    const TempFolder folder("inet");
    fs::create_directories(server_root.path() / "notices");
    if (!c.index.empty()) WriteFile(server_root.path() / "notices" / "index.idx", c.index);
    for (const char* name : {"a", "b"}) WriteFile(server_root.path() / "notices" / (std::string(name) + ".lxp"), Article(name));
    const LoopbackServer server(server_root.path());
    ASSERT_TRUE(server.Started());
    // The old dialog is destroyed before the next one is built, so the transfer object serves only
    // one dialog at a time.
    dialog.reset();  // one dialog at a time on the client
    dialog = std::make_unique<FormInternet>(folder.slash(),
                                            update::ServerSettings{server.Address(), LoopbackServer::kUser,
                                                                   c.password, c.path},
                                            transfer);
    dialog->show();
    std::string expected(common::LoadResString(c.message));
    // A full fetch reports string 737, then the count "2", then string 738.
    if (c.message == 737) expected += "2" + std::string(common::LoadResString(738));
    EXPECT_EQ(RunToTheEnd().toStdString(), expected);
    ExpectUsableAgain();
    // Only complete article files count, so a partly written file would not raise the number.
    EXPECT_EQ(update::ListCompleteArticles(folder.path()).size(), static_cast<std::size_t>(c.files));
  }
}

TEST_F(FormInternetTest, StopEndsAStalledArticleAtOnceAndDeletesItsPart) {
  WriteFile(root.path() / "notices" / "index.idx", "a,Astronomie\nb,Botanique\n");
  for (const char* name : {"a", "b"}) WriteFile(root.path() / "notices" / (std::string(name) + ".lxp"), Article(name));
  // The server stalls on b.lxp, which keeps the transfer running on the second article while its
  // state is checked.
  const LoopbackServer server(root.path(), {"--stall", "b.lxp"});
  ASSERT_TRUE(server.Started());
  Open({server.Address(), LoopbackServer::kUser, LoopbackServer::kPassword, "notices"});
  MessageCatcher messages;
  Find<QPushButton>("StartFTP")->click();
  // Starting shows panel 3 with its first step label in bold, turns OK off and sets a busy cursor.
  EXPECT_EQ(Panel(), 3);
  EXPECT_TRUE(Find<QLabel>("Status1")->font().bold());
  EXPECT_FALSE(Find("IOK")->isEnabled());
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  auto* current = Find<QLabel>("CurrentFile");
  // CurrentFile shows the title of the article being fetched. Reaching "Botanique" means "a" is
  // done and the stalled "b" has begun, and the bold moves to the fourth step label.
  ASSERT_TRUE(QTest::qWaitFor([&] { return current->text() == "Botanique"; }, 10000));
  EXPECT_TRUE(Find<QLabel>("Status4")->font().bold());
  EXPECT_FALSE(Find<QLabel>("Status1")->font().bold());
  EXPECT_TRUE(Find("Statistiques")->isVisible());
  // Neither the close box nor Esc ends the dialog while the transfer runs.
  dialog->reject();
  EXPECT_TRUE(dialog->isVisible());

  Find<QPushButton>("StopFTP")->click();
  // Stop must end the stalled article within a second, without waiting for the server.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 1000));
  EXPECT_EQ(messages.texts[0].toStdString(), common::LoadResString(739));
  ExpectUsableAgain();
  for (const char* name : {"Status1", "Status2", "Status3", "Status4"}) EXPECT_FALSE(Find<QLabel>(name)->font().bold());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(download.path())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // Only the finished article and the index remain; the part of "b" is gone.
  EXPECT_EQ(left, (std::vector<std::string>{"a.lxp", "index.idx"}));
}

// The node lists the complete files by title, however often it is built.
TEST(BuildInternetNode, ListsTheCompleteFilesByTitleUnderOneTopNode) {
  // Two complete articles, one cut short at 30 bytes, a hidden .part file and a .txt file. Only
  // the two complete .lxp files are listed.
  const TempFolder folder("inet");
  WriteFile(folder.path() / "z.lxp", Article("Zoologie"));
  WriteFile(folder.path() / "a.lxp", Article("Astronomie"));
  WriteFile(folder.path() / "cut.lxp", Article("Coupé").substr(0, 30));
  WriteFile(folder.path() / ".b.lxp.part", Article("Botanique"));
  WriteFile(folder.path() / "notes.txt", Article("Notes"));
  QTreeWidget tree;
  // A theme node with number 1 is already there, so the Internet node is added as the second
  // top-level item.
  auto* theme = new QTreeWidgetItem(&tree, {"Tous les thèmes"});
  theme->setData(0, kNodeNumberRole, 1);
  const QList<QIcon> images(30, QIcon());
  // Reads the children of the last top-level item as "title=file name" pairs.
  const auto children = [&tree] {
    QStringList shown;
    const QTreeWidgetItem* top = tree.topLevelItem(tree.topLevelItemCount() - 1);
    for (int i = 0; i < top->childCount(); ++i)
      shown << top->child(i)->text(0) + "=" + top->child(i)->data(0, kNodeKeyRole).toString();
    return shown;
  };
  BuildInternetNode(tree, folder.slash(), images);
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  const QTreeWidgetItem* top = tree.topLevelItem(1);
  EXPECT_EQ(top->text(0), "Articles Internet");
  EXPECT_EQ(top->data(0, kNodeKeyRole).toString(), "inet");
  EXPECT_TRUE(top->isExpanded());
  EXPECT_EQ(children(), (QStringList{"Astronomie=a.lxp", "Zoologie=z.lxp"}));

  WriteFile(folder.path() / "m.lxp", Article("M\xE9" "decine"));  // titles are stored in code page 1252
  // Building again rebuilds the node in place instead of adding a third top-level item, and the
  // new article takes its place in title order.
  BuildInternetNode(tree, folder.slash(), images);
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(children(), (QStringList{"Astronomie=a.lxp", "Médecine=m.lxp", "Zoologie=z.lxp"}));
  // An article file is no theme.
  tree.setCurrentItem(tree.topLevelItem(1)->child(0));
  EXPECT_EQ(CurrentNode(tree, 1), 1);
}

}  // namespace
}  // namespace app
