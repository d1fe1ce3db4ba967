// A reader fetches the Internet articles from an FTP server on loopback
// through "Connexion Internet" and reads one of them.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/toolkitpanel.h"
#include "common/settings.h"
#include "e2e/reader.h"
#include "support/modal.h"
#include "support/tempfolder.h"
#include "update/loopbackserver.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const QSize kWindow(1000, 760);

// Runs `handle` on the next message box that opens over the dialog.
void WhenMessageOpens(std::function<void(QMessageBox*)> handle) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, handle] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      handle(box);
    }
  });
  timer->start(10);
}

void Click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

QTreeWidgetItem* TopNode(QTreeWidget& tree, const QString& text) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i)
    if (tree.topLevelItem(i)->text(0) == text) return tree.topLevelItem(i);
  return nullptr;
}

TEST(InternetUpdate, TheDialogFetchesTheArticlesWhichListAndOpenFromTheThemeTree) {
  // The server publishes the sample's update articles in its folder "updates".
  const testsupport::LoopbackServer server(SAMPLE_OUT);
  ASSERT_TRUE(server.Started());
  const testsupport::TempFolder download("inet");
  Reader reader;
  platform::SettingsStore& settings = reader.Settings();
  common::SaveSetting(settings, "FTPHost", server.Address());
  common::SaveSetting(settings, "FTPLogin", testsupport::LoopbackServer::kUser);
  common::SaveSetting(settings, "FTPPassword", testsupport::LoopbackServer::kPassword);
  common::SaveSetting(settings, "FTPPath", "updates");
  common::SaveSetting(settings, "InterNetPath", download.slash());
  ASSERT_TRUE(reader.Start(kWindow));
  QTreeWidget& tree = *reader.Window().ToolKit()->Tree();
  ASSERT_NE(TopNode(tree, "Articles Internet"), nullptr);
  EXPECT_EQ(TopNode(tree, "Articles Internet")->childCount(), 0);

  QString message;
  bool sawTransferPanel = false;
  testsupport::WhenModalOpens([&](QWidget* dialog) {
    dialog->grab().save("/tmp/e2e-inet-dialog.png");
    WhenMessageOpens([&, dialog](QMessageBox* box) {
      message = box->text();
      dialog->grab().save("/tmp/e2e-inet-finished.png");
      box->accept();
      QTimer::singleShot(0, dialog, [dialog] { Click(dialog->findChild<QPushButton*>("IOK")); });
    });
    Click(dialog->findChild<QPushButton*>("StartFTP"));
    sawTransferPanel = dialog->findChild<QWidget*>("StopFTP")->isVisible();
    dialog->grab().save("/tmp/e2e-inet-transfer.png");
  });
  reader.ChooseMenu("menuDateiInternet");
  // QTRY_* would only return from the test on a timeout: gtest must hear of it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, 30000));
  EXPECT_TRUE(sawTransferPanel);
  EXPECT_EQ(message, "Téléchargement terminé :\n\n3 article(s) transféré(s).");
  for (const char* name : {"astronomie.lxp", "sciences.lxp", "sport.lxp", "index.idx"})
    EXPECT_TRUE(fs::exists(download.path() / name)) << name;

  // "OK" listed them in the tree, sorted by title.
  QTreeWidgetItem* internet = TopNode(tree, "Articles Internet");
  ASSERT_NE(internet, nullptr);
  ASSERT_EQ(internet->childCount(), 3);
  EXPECT_EQ(internet->child(0)->text(0), "Astronomie : les comètes");
  EXPECT_EQ(internet->child(2)->text(0), "Sport : la Coupe du monde 1998");

  // The main window takes the keyboard back from the closed dialog.
  reader.Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&reader.Window()));
  reader.Press(Qt::Key_F12);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Window().IsSearchToolOpen(); }, 5000));
  tree.scrollToItem(internet->child(0));
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(internet->child(0)).center());
  Settle();
  app::KeywordListBox& list = *reader.Window().findChild<app::KeywordListBox*>("Liste");
  EXPECT_EQ(list.List().Start(), 1);
  EXPECT_EQ(list.List().End(), 3);  // the two comets
  EXPECT_EQ(reader.Window().StatusPanel(1), "Articles Internet");
  EXPECT_EQ(reader.Window().StatusPanel(3), "2 documents");
  reader.Window().grab().save("/tmp/e2e-inet-list.png");

  // QTest types no accented letters: the box takes the text as an input method gives it.
  auto* box = reader.Window().findChild<QLineEdit*>("SuchMich");
  box->setFocus();
  box->setText("comète de s");
  EXPECT_EQ(list.List().Selection(), 2);
  reader.Press(Qt::Key_Return);
  Settle();
  const store::DocumentRecord& shown = reader.CurrentDocument();
  EXPECT_EQ(shown.Ident, -1);
  EXPECT_EQ(shown.DocType, 1);
  EXPECT_EQ(shown.Domain, 9);
  EXPECT_TRUE(shown.Body.find("Shoemaker") != std::string::npos);
  EXPECT_FALSE(reader.Window().IsSearchToolOpen());
  const PanePicture pane = reader.Pane();
  pane.Save("inet-article");
  EXPECT_GT(pane.InkShare(0, pane.Height() / 3), 0.01);
}

}  // namespace
}  // namespace e2e
