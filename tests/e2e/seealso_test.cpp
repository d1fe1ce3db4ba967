// The see-also window at the real main window: opened from the sidebar and
// the menu, its items in their order, opening them, its popups, and closing
// when the reader goes back to the main window.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "app/forms/formsiehe.h"
#include "app/forms/sidebarwidget.h"
#include "app/resstring.h"
#include "e2e/reader.h"
#include "support/modal.h"
#include "views/imagelists.h"

namespace e2e {
namespace {

// Idents of the article that "louis xiv" opens and of the one its item "a 3" leads to.
constexpr std::int32_t kLouisXiv = 1006;
constexpr std::int32_t kMoliere = 2002;
const QSize kWindow(1000, 760);

// Each test starts a fresh Reader; the helpers reach the see-also form and its list through the
// main window.
class SeeAlsoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start(kWindow)); }

  // Looked up on every call, so it is null whenever the window is closed, which several tests
  // check.
  app::FormSiehe* Form() const { return reader.Window().findChild<app::FormSiehe*>("FormSiehe"); }
  // Needs an open form; callers assert Form() is not null first.
  QListWidget& List() const { return *Form()->findChild<QListWidget*>("Liste"); }
  // Items are matched on their UserRole key, not their text; returns null when no row has the key.
  QListWidgetItem* Item(const QString& key) const {
    for (int row = 0; row < List().count(); ++row)
      if (List().item(row)->data(Qt::UserRole).toString() == key) return List().item(row);
    return nullptr;
  }
  // Row order is kept, so a test can compare the whole order of the list.
  QStringList Keys() const {
    QStringList keys;
    for (int row = 0; row < List().count(); ++row) keys << List().item(row)->data(Qt::UserRole).toString();
    return keys;
  }
  // The reader finds the line "Voir aussi/Web" of the sidebar with the pointer and clicks it.
  void ClickSidebarSeeAlso() {
    app::SidebarWidget& sidebar = *reader.Window().Sidebar();
    // Moves the pointer over a grid of points, 10 pixels apart across and 3 down, until the
    // sidebar lights the see-also line. Only a positive highlight index counts, and the click goes
    // where it lit.
    for (int y = 0; y < sidebar.height(); y += 3)
      for (int x = 10; x < sidebar.width(); x += 10) {
        QTest::mouseMove(&sidebar, {x, y});
        const int lit = sidebar.sidebar().Highlight();
        if (lit > 0 && sidebar.sidebar().Line(lit).Action == app::kSidebarSeeAlso) {
          QTest::mouseClick(&sidebar, Qt::LeftButton, Qt::NoModifier, {x, y});
          Settle();
          return;
        }
      }
    // Reached only when no point of the grid lit that line.
    ADD_FAILURE() << "no line \"Voir aussi/Web\" in the sidebar";
  }
  void RightClick(QListWidgetItem& item) {
    QWidget* viewport = List().viewport();
    const QPoint at = List().visualItemRect(&item).center();
    // Press and release go to the viewport, which takes the list's mouse events. A popup this
    // opens must already have a handler from WhenPopupOpens.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, at);
    Settle();
  }

  Reader reader;
};

TEST_F(SeeAlsoTest, TheSidebarOpensTheListAndADoubleClickOpensAnItem) {
  reader.OpenByTypeAhead("louis xiv");
  ASSERT_EQ(reader.CurrentIdent(), kLouisXiv);
  ClickSidebarSeeAlso();
  ASSERT_NE(Form(), nullptr);
  EXPECT_TRUE(Form()->isVisible());
  EXPECT_EQ(Form()->windowTitle(), "Voir aussi");
  // The overviews, the background article, the block's four links and its
  // web address, then the address written in the running text.
  EXPECT_EQ(Keys(), QStringList({"b", "u", "c", "a 1", "a 2", "a 3", "a 4", "a 5", "a 6"}));
  EXPECT_EQ(Item("c")->text(), QString::fromUtf8("Vivre à la cour du Roi-Soleil"));
  EXPECT_EQ(Item("a 3")->text(), QString::fromUtf8("Molière"));
  const QList<QIcon>& icons = views::images::OutlineImages();
  for (const char* web : {"a 5", "a 6"}) {
    EXPECT_EQ(Item(web)->text(), "https://www.chateauversailles.fr") << web;
    EXPECT_EQ(Item(web)->icon().cacheKey(), icons.value(16).cacheKey()) << web;
  }
  EXPECT_EQ(Item("c")->icon().cacheKey(), icons.value(11).cacheKey());

  QListWidgetItem* moliere = Item("a 3");
  // Made current before the clicks, so the double click acts on this item.
  List().setCurrentItem(moliere);
  const QPoint at = List().visualItemRect(moliere).center();
  // As the system delivers a double click: a click, then the second press.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // Opening the item both changes the document and removes the form.
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, at);
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), kMoliere);
  EXPECT_EQ(Form(), nullptr) << "the window stays after opening an item";
}

TEST_F(SeeAlsoTest, AnArticleWithNothingRelatedSaysSo) {
  // A made-up article with no links or domain, so the form has nothing to list.
  reader.ShowArticle("Sans rien", "Un texte sans lien ni domaine.");
  reader.Press(Qt::Key_A, Qt::ControlModifier);
  ASSERT_NE(Form(), nullptr);
  // The label takes the list's place.
  EXPECT_FALSE(List().isVisible());
  const auto* label = Form()->findChild<QLabel*>("Label1");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QString::fromUtf8("Aucune information supplémentaire."));
}

TEST_F(SeeAlsoTest, TheWindowGoesWhenTheReaderClicksIntoTheMainWindowOrPressesEsc) {
  reader.OpenByTypeAhead("louis xiv");
  reader.ChooseMenu("menuEditSiehe");
  QPointer<app::FormSiehe> form = Form();
  ASSERT_FALSE(form.isNull());
  // Bottom right of the main window, inside its frame.
  const QRect main = reader.Window().frameGeometry();
  EXPECT_TRUE(main.contains(form->frameGeometry().center()));
  EXPECT_GT(form->x(), main.center().x());
  EXPECT_GT(form->y(), main.center().y());
  // A click into the pane's left margin at (2,40), inside the main window.
  reader.ClickAt(QPoint(2, 40));
  // Deferred deletions are flushed so that a form removed by deleteLater is gone, and its QPointer
  // null, before the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull()) << "a click into the main window leaves the window open";

  reader.ChooseMenu("menuEditSiehe");
  form = Form();
  ASSERT_FALSE(form.isNull());
  QTest::keyClick(form, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull()) << "Esc leaves the window open";
}

TEST_F(SeeAlsoTest, NewFavouriteOnTheBackgroundItemProposesTheBackgroundArticle) {
  reader.OpenByTypeAhead("louis xiv");
  reader.ChooseMenu("menuEditSiehe");
  ASSERT_NE(Form(), nullptr);
  QListWidgetItem* background = Item("c");
  ASSERT_NE(background, nullptr);
  List().setCurrentItem(background);
  QStringList captions;
  QString proposed;
  // Set before RightClick opens the popup. Inside, the favourite entry is made active and Return
  // chooses it. The nested modal handler reads the proposed name and closes the dialog without
  // saving.
  testsupport::WhenPopupOpens([&](QMenu* menu) {
    EXPECT_EQ(menu->objectName(), "popArt");
    EXPECT_EQ(menu->defaultAction()->text(), "A&fficher");
    for (QAction* action : menu->actions()) {
      captions << (action->isSeparator() ? "-" : action->text());
      if (action->text() == "&Nouveau favori") menu->setActiveAction(action);
    }
    testsupport::WhenModalOpens([&](QWidget* dialog) {
      proposed = dialog->findChild<QLineEdit*>("favFilename")->text();
      dialog->close();
    });
    QTest::keyClick(menu, Qt::Key_Return);
  });
  RightClick(*background);
  // Separators are recorded as "-", so the check covers the menu's layout as well as its captions.
  EXPECT_EQ(captions, QStringList({"A&fficher", "-", "&Nouveau favori", "-", "&Annuler"}));
  EXPECT_EQ(proposed, QString::fromUtf8("Vivre à la cour du Roi-Soleil"));
  // Adding a favourite leaves the shown document unchanged.
  EXPECT_EQ(reader.CurrentIdent(), kLouisXiv);
}

TEST_F(SeeAlsoTest, CopyingAWebAddressPutsItOnTheClipboardAndSaysSo) {
  reader.OpenByTypeAhead("louis xiv");
  reader.ChooseMenu("menuEditSiehe");
  ASSERT_NE(Form(), nullptr);
  QListWidgetItem* web = Item("a 5");
  ASSERT_NE(web, nullptr);
  List().setCurrentItem(web);
  // Preset so that the later check shows the copy replaced the clipboard's text.
  QApplication::clipboard()->setText("avant");
  QString told;
  testsupport::WhenPopupOpens([&](QMenu* menu) {
    EXPECT_EQ(menu->objectName(), "popURL");
    EXPECT_EQ(menu->defaultAction()->text(), "Afficher la page &Internet");
    for (QAction* action : menu->actions())
      if (action->text() == "&Copier l'URL") menu->setActiveAction(action);
    testsupport::WhenModalOpens([&](QWidget* box) {
      told = static_cast<QMessageBox*>(box)->text();
      box->close();
    });
    QTest::keyClick(menu, Qt::Key_Return);
  });
  RightClick(*web);
  EXPECT_EQ(QApplication::clipboard()->text(), "https://www.chateauversailles.fr");
  // The message is checked against the resource string and also its literal opening, followed by a
  // blank line.
  EXPECT_EQ(told, app::ResString(common::kStrUrlCopied));
  EXPECT_TRUE(told.startsWith(QString::fromUtf8("L'URL a été copié dans le presse papiers.\n\n")));
}

}  // namespace
}  // namespace e2e
