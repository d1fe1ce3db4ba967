// The article menu at the real main window: a right click on a word, a web
// link, an empty place, a summary item and the other views, what the menu
// shows for each, and what its commands do.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "app/articlemenu.h"
#include "app/forms/formmain.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "app/viewscontroller.h"
#include "common/cp1252.h"
#include "e2e/reader.h"
#include "support/modal.h"
#include "views/articlearea.h"

namespace e2e {
namespace {

constexpr std::int32_t kParis = 4004;
constexpr std::int32_t kLoire = 4005;
constexpr std::int32_t kCharlemagne = 1003;
// Segment coordinates are divided by this to get pixels of "Out": a word at x 1500 with width 300
// is clicked at pixel (1500 + 150) / 15 = 110.
constexpr int kTwips = 15;
const QSize kWindow(1000, 760);

// What the menu showed when it opened.
struct MenuSeen {
  // True only when the popup that opened is named "popArticle", so another menu at the same place
  // does not count.
  bool opened = false;
  QStringList shown;  // object names of the visible items, separators included
  QString preferred;  // the default item, empty when none
  // Captions and enabled states are recorded for every named action, hidden ones too, so a test
  // can check an item that was not shown.
  std::map<QString, QString> captions;
  std::map<QString, bool> enabled;
};

// The items whose presence depends on what was clicked; the general commands such as printing or
// going back are left out.
const QStringList kPlaceItems = {"popArticleSuchen",  "popArticleAnzeigen", "popArticleConnect",
                                 "popArticleCopyURL", "popArticleSeperator1", "popArticleContAdd"};

// The result keeps the order of kPlaceItems, not the order of the menu, so the expected lists
// compare the same way whatever the menu's layout.
QStringList PlaceItemsShown(const MenuSeen& seen) {
  QStringList shown;
  for (const QString& name : kPlaceItems)
    if (seen.shown.contains(name)) shown << name;
  return shown;
}

class ArticleMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start(kWindow)); }

  // Loads the document straight from the store into the current document and asks the dispatcher
  // to show it; Settle lets the layout finish before WordOnOut reads its segments.
  void Show(std::int32_t ident) {
    reader.CurrentDocument() = reader.App().documents().LoadDocumentByIdent(ident);
    reader.App().dispatcher().ShowDocument();
    Settle();
  }
  // The control is looked up under the window's surface on each call and is expected to exist.
  QWidget& Control(const char* name) const { return *reader.Window().Surface()->findChild<QWidget*>(name); }
  // The middle of the first laid-out word that begins with `text`, on "Out".
  QPoint WordOnOut(const std::string& text) {
    // Segments are scanned in layout order and hold CP1252 text, so the prefix is converted first;
    // if the conversion fails, the UTF-8 text is used as it is. "France," matches the segment
    // "France," before any later one.
    for (const hypertext::Segment& s : reader.App().views().Article().Engine().Segments())
      if (s.text.starts_with(common::Utf8ToCp1252(text).value_or(text)))
        return QPoint((s.x + s.width / 2) / kTwips, (s.y + s.height / 2) / kTwips);
    // With no match, the failure is recorded and (0, 0) is returned, so the test goes on and
    // reports what it saw.
    ADD_FAILURE() << "no word " << text;
    return {};
  }
  // Opens the menu by `click`; chooses the item `choose`, or closes the menu.
  MenuSeen Open(const std::function<void()>& click, const QString& choose = {}) {
    MenuSeen seen;
    // The handler is registered before the click, because the menu runs as a popup while the click
    // is still being delivered.
    testsupport::WhenPopupOpens([&seen, choose](QMenu* menu) {
      seen.opened = menu->objectName() == "popArticle";
      for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        // Actions without an object name, which the tests cannot refer to, are left out of all
        // three records.
        if (name.isEmpty()) continue;
        if (action->isVisible()) seen.shown << name;
        seen.captions[name] = action->text();
        seen.enabled[name] = action->isEnabled();
      }
      if (menu->defaultAction()) seen.preferred = menu->defaultAction()->objectName();
      // With nothing to choose, the menu is closed and no command runs.
      if (choose.isEmpty()) {
        menu->close();
        return;
      }
      // The item is made active and Return is pressed, as a keyboard user chooses it.
      menu->setActiveAction(menu->findChild<QAction*>(choose));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    // Settle lets the chosen command finish, together with any message box its handler answers.
    click();
    Settle();
    return seen;
  }
  // A full right click: press, then release at the same point.
  void RightPress(QWidget& widget, QPoint at) {
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, at);
  }
  MenuSeen OnWord(const std::string& word, const QString& choose = {}) {
    // The word's place is taken before the click, while the layout read by WordOnOut is the one on
    // screen.
    const QPoint at = WordOnOut(word);
    return Open([&] { RightPress(Control("Out"), at); }, choose);
  }

  Reader reader;
};

TEST_F(ArticleMenuTest, TheLookUpOfAWordOpensItsArticle) {
  reader.OpenByTypeAhead("paris");
  ASSERT_EQ(reader.CurrentIdent(), kParis);
  // Choosing the look-up on "Loire" names the word in its caption and opens the Loire article.
  const MenuSeen seen = OnWord("Loire", "popArticleSuchen");
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.captions.at("popArticleSuchen"), QString::fromUtf8("Mot recherché : Loire"));
  EXPECT_EQ(reader.CurrentIdent(), kLoire);
}

TEST_F(ArticleMenuTest, AWordBeforeACommaIsLookedUpWithoutIt) {
  Show(kParis);
  // The laid-out segment is "France," but the caption, and thus the look-up, drops the comma; the
  // look-up is also the default item.
  const MenuSeen seen = OnWord("France,");
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.captions.at("popArticleSuchen"), QString::fromUtf8("Mot recherché : France"));
  EXPECT_EQ(seen.preferred, "popArticleSuchen");
  EXPECT_EQ(PlaceItemsShown(seen), QStringList({"popArticleSuchen", "popArticleSeperator1"}));
}

TEST_F(ArticleMenuTest, AWordWithoutKeywordOffersTheFullTextSearch) {
  // "gouvernement" has no keyword here, so the look-up first asks whether to search the full text;
  // Yes opens the search tool on its tab 3 with the word typed in.
  reader.ShowArticle("Essai", "Le gouvernement siège ici.");
  QString asked;
  testsupport::WhenModalOpens([&](QWidget* box) {
    asked = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
  });
  OnWord("gouvernement", "popArticleSuchen");
  EXPECT_EQ(asked, app::ResString(common::kStrAskFullText));
  EXPECT_TRUE(reader.Window().IsSearchToolOpen());
  EXPECT_EQ(reader.Window().ToolKit()->CurrentTab(), 3);
  EXPECT_EQ(reader.Window().findChild<QLineEdit*>("ftrText")->text(), "gouvernement");
}

TEST_F(ArticleMenuTest, AWebLinkOffersToOpenOrCopyItsAddress) {
  reader.ShowArticle("Toile", "Voir <WWW:https://www.example.org> pour la suite.");
  // The clipboard is set beforehand so the address found afterwards can only come from the copy.
  QApplication::clipboard()->setText("avant");
  QString told;
  testsupport::WhenModalOpens([&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  const MenuSeen seen = OnWord("https://", "popArticleCopyURL");
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.preferred, "popArticleConnect");
  EXPECT_EQ(PlaceItemsShown(seen), QStringList({"popArticleConnect", "popArticleCopyURL", "popArticleSeperator1"}));
  EXPECT_EQ(QApplication::clipboard()->text(), "https://www.example.org");
  EXPECT_EQ(told, app::ResString(common::kStrUrlCopied));
}

TEST_F(ArticleMenuTest, AnEmptyPlaceGivesOnlyTheGeneralCommands) {
  Show(kParis);
  // Point (2, 2) is in the margin, where no word lies, so no place item and no default are
  // offered.
  const MenuSeen margin = Open([&] { RightPress(Control("Out"), {2, 2}); });
  ASSERT_TRUE(margin.opened);
  EXPECT_EQ(PlaceItemsShown(margin), QStringList());
  EXPECT_TRUE(margin.preferred.isEmpty());
  for (const char* item : {"popArticleMarkieren", "popArticleDrucken", "popArticleNext", "popArticlePrev",
                           "popArticleZurück", "popArticleCopyright", "popArticleAbbrechen"})
    EXPECT_TRUE(margin.shown.contains(QString::fromUtf8(item))) << item;
}

TEST_F(ArticleMenuTest, CopyrightNeedsASourceNoteAndShowsIt) {
  Show(kParis);
  const MenuSeen without = OnWord("Loire");
  ASSERT_TRUE(without.opened);
  EXPECT_FALSE(without.enabled.at("popArticleCopyright"));

  Show(kCharlemagne);
  QString told;
  testsupport::WhenModalOpens([&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    box->close();
  });
  const MenuSeen with = Open([&] { RightPress(Control("Out"), {2, 2}); }, "popArticleCopyright");
  EXPECT_TRUE(with.enabled.at("popArticleCopyright"));
  EXPECT_EQ(told, QString::fromUtf8("Informations concernant le document : \"Charlemagne\":\n\n"
                                    "© Savoria 1999, rédaction"));
}

TEST_F(ArticleMenuTest, TheFavouriteItemQuotesTheTitle) {
  reader.ShowArticle("Lyon", "Une ville au confluent du Rhône et de la Saône.");
  // The favourite item of the general commands quotes the title of the article shown.
  const MenuSeen seen = Open([&] { RightPress(Control("Out"), {2, 2}); });
  EXPECT_EQ(seen.captions.at("popArticleMarkieren"), "\"Lyon\" - Nouveau favori...");
}

TEST_F(ArticleMenuTest, RetourFollowsTheHistory) {
  Show(kCharlemagne);
  // Charlemagne is the first document shown, so there is no history yet and Retour is disabled.
  const MenuSeen first = Open([&] { RightPress(Control("Out"), {2, 2}); });
  EXPECT_FALSE(first.enabled.at(QString::fromUtf8("popArticleZurück")));
  Show(kParis);
  // After Paris, Retour is enabled and choosing it goes back to Charlemagne.
  const MenuSeen second = Open([&] { RightPress(Control("Out"), {2, 2}); }, QString::fromUtf8("popArticleZurück"));
  EXPECT_TRUE(second.enabled.at(QString::fromUtf8("popArticleZurück")));
  EXPECT_EQ(reader.CurrentIdent(), kCharlemagne);
}

TEST_F(ArticleMenuTest, ASummaryItemCanBeShownOrKept) {
  // 21001 shows a summary list; its first item is right-clicked at its centre, on the list's
  // viewport where the mouse events arrive.
  Show(21001);
  auto& list = static_cast<QTreeWidget&>(Control("ContainerList"));
  ASSERT_GT(list.topLevelItemCount(), 0);
  QTreeWidgetItem* item = list.topLevelItem(0);
  const QPoint at = list.visualItemRect(item).center();
  const MenuSeen seen = Open([&] { RightPress(*list.viewport(), at); }, "popArticleAnzeigen");
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.preferred, "popArticleAnzeigen");
  EXPECT_EQ(seen.captions.at("popArticleAnzeigen"), "Afficher");
  // Both the caption of Afficher and the favourite item, quoting the item's text, belong to the
  // summary item, not to the document.
  EXPECT_EQ(seen.captions.at("popArticleContAdd"), '"' + item->text(0) + "\" - Nouveau favori...");
  EXPECT_EQ(PlaceItemsShown(seen),
            QStringList({"popArticleAnzeigen", "popArticleSeperator1", "popArticleContAdd"}));
  // Afficher opens the item, so the summary is no longer the current document.
  EXPECT_NE(reader.CurrentIdent(), 21001) << "the item was not shown";
}

// The timeline, a picture, a map and a page open the general commands.
TEST_F(ArticleMenuTest, TheOtherViewsOpenThePlainMenu) {
  // Each view is given with a document that shows it; 20004 and 25001 both show "Pic".
  const std::pair<std::int32_t, const char*> places[] = {
      {74743, "Timelineout"}, {20004, "Pic"}, {25001, "Pic"}, {60019, "HyperOut"}};
  for (const auto& [ident, control] : places) {
    Show(ident);
    QWidget& widget = Control(control);
    // The ASSERT ends the whole test at the first view that is not visible.
    ASSERT_TRUE(widget.isVisible()) << control << " of " << ident;
    const MenuSeen seen = Open([&] { RightPress(widget, widget.rect().center()); });
    EXPECT_TRUE(seen.opened) << control << " of " << ident;
    EXPECT_EQ(PlaceItemsShown(seen), QStringList()) << control << " of " << ident;
  }
}

}  // namespace
}  // namespace e2e
