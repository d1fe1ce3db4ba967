// The help window against the help file that the build puts beside the programs.
#include "app/forms/formhelp.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace app {
namespace {

// Looks up the title of topic `number` in the help file beside the test executable. The static
// local reads and parses that file on the first call only, and every later call reuses the same
// topics.
std::string Title(int number) {
  static const auto topics = common::ReadHelpFile(QCoreApplication::applicationDirPath().toStdString() + "/" +
                                                  std::string(common::kHelpFileName));
  return common::FindHelpTopic(topics, number)->title;
}

// Where the link to `href` is drawn, in the browser's viewport.
QPoint LinkPoint(QTextBrowser* browser, const QString& href) {
  // Walks every fragment of every text block and stops at the first one whose anchor is `href`.
  QTextDocument* document = browser->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorHref() == href) {
        QTextCursor cursor(document);
        // Placing the cursor one character into the fragment keeps the returned point inside the
        // link's text rather than on its edge with the text before it.
        cursor.setPosition(it.fragment().position() + 1);
        return browser->cursorRect(cursor).center();
      }
  // If no fragment carries the link, the test is marked failed and goes on with the point (0, 0).
  ADD_FAILURE() << "no link " << href.toStdString();
  return {};
}

// Sends the press and then the release straight to the widget with sendEvent, so the whole click
// has been handled when this returns. The global position comes from the widget's own mapping.
void Click(QWidget* widget, QPoint at) {
  const QPointF local(at), global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// One FormHelp per test. The accessors find its children by object name, so renaming those objects
// in the form breaks them.
class FormHelpTest : public ::testing::Test {
 protected:
  std::string Shown() const { return text()->toPlainText().toStdString(); }
  // True when the shown text begins with the topic's title; rfind with start 0 only tests a match
  // at position 0.
  bool Shows(int number) const { return Shown().rfind(Title(number), 0) == 0; }
  QTextBrowser* text() const { return help.findChild<QTextBrowser*>("TopicText"); }
  QListWidget* list() const { return help.findChild<QListWidget*>("TopicList"); }
  QPushButton* back() const { return help.findChild<QPushButton*>("btnBack"); }

  FormHelp help;
};

TEST_F(FormHelpTest, ShowsTheTopicOfAContextNumber) {
  help.ShowTopic(201);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.windowTitle(), "Aide de Savoria 1999");
  EXPECT_TRUE(Shows(201)) << Shown();
  // The list selection follows the shown topic. Back stays off because there is no earlier topic
  // to return to.
  EXPECT_EQ(list()->currentItem()->text().toStdString(), Title(201));
  EXPECT_FALSE(back()->isEnabled());
}

TEST_F(FormHelpTest, UnknownNumbersShowTheContents) {
  // One window takes every number in turn, so each call replaces the topic shown before it.
  for (const int number : {0, 3, 999, -5}) {
    help.ShowTopic(number);
    EXPECT_TRUE(Shows(common::kHelpContents)) << number;
  }
  help.ShowHelpOnHelp();
  EXPECT_TRUE(Shows(common::kHelpOnHelp));
}

TEST_F(FormHelpTest, LinksListAndBackNavigate) {
  help.ShowContents();
  // Clicks the drawn link itself rather than calling a method, so the browser's own anchor
  // handling of "topic:" links is exercised.
  Click(text()->viewport(), LinkPoint(text(), "topic:212"));
  EXPECT_TRUE(Shows(212)) << Shown();
  ASSERT_TRUE(back()->isEnabled());

  // Choosing a list row shows the topic stored under Qt::UserRole of that item and also enters the
  // history, since the next Back returns to 212.
  list()->setCurrentRow(2);
  EXPECT_TRUE(Shows(list()->item(2)->data(Qt::UserRole).toInt()));

  // Back retraces the steps in reverse: from the list choice to 212, then from 212 to the
  // contents, after which the history is empty.
  back()->click();
  EXPECT_TRUE(Shows(212)) << Shown();
  back()->click();
  EXPECT_TRUE(Shows(common::kHelpContents));
  EXPECT_FALSE(back()->isEnabled());
}

TEST(FormHelp, AMissingOrDamagedFileGivesAMessageInsteadOfTheWindow) {
  testsupport::TempFolder folder("help");
  // Two damaged files are written beside a name that does not exist; all three must be refused
  // alike.
  testsupport::WriteFile(folder.path() / "cut.hlp", "VARELO99-AIDE 1 2\n1 4 Sommaire\n<p>");
  testsupport::WriteFile(folder.path() / "nocontents.hlp", "VARELO99-AIDE 1 1\n2 0 Aide\n\n");
  for (const char* name : {"absent.hlp", "cut.hlp", "nocontents.hlp"}) {
    // The second argument points the window at this file instead of the one beside the programs.
    FormHelp help(nullptr, QString::fromStdString((folder.path() / name).string()));
    QString message;
    // The message box runs its own modal loop inside ShowTopic. This zero-delay timer fires within
    // that loop, keeps the text and accepts the box, without which ShowTopic would not return.
    QTimer::singleShot(0, [&message] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->accept();
      }
    });
    help.ShowTopic(201);
    EXPECT_EQ(message.toStdString(), "Le fichier d'aide varelo99.hlp est introuvable ou endommagé.") << name;
    EXPECT_FALSE(help.isVisible()) << name;
  }
}

}  // namespace
}  // namespace app
