// The search tool, the full-text search, the assistant and the quick search
// on the real main window, over the built sample.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "app/application.h"
#include "store/keywordfiles.h"
#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/toolkitpanel.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "app/resstring.h"
#include "common/stringtable.h"
#include "store/keywordfiles.h"
#include "store/storeerror.h"
#include "support/listeddrives.h"
#include "support/modal.h"
#include "support/tempfolder.h"
#include "update/articlefile.h"

namespace app {
namespace {

using testsupport::WhenModalOpens;
using testsupport::WhenPopupOpens;

using testsupport::MessageCatcher;

// Chooses the item of an open popup as Enter on it does.
void Choose(QMenu* menu, const QString& text) {
  // The item whose text matches becomes active, so Return then triggers it. If no item matches,
  // the active action stays as it was.
  for (QAction* action : menu->actions())
    if (action->text() == text) menu->setActiveAction(action);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(menu, &enter);
}

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  // A press or double-click reports its button as held, while a release reports none held, as Qt
  // does for real events.
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class SearchToolTest : public ::testing::Test {
 protected:
  // InstallPath must be saved before Main runs, since start-up reads it. The window is sized to
  // 800 by 600 so that row positions and pixel checks are fixed, and each UI sound number is
  // recorded instead of played.
  void SetUp() override {
    common::SaveSetting(settings, "InstallPath", DataFolder());
    ASSERT_TRUE(application.Main({"varelo99", "-nostart"}));
    main().resize(800, 600);
    main().SetUiSound([this](int sound) { sounds.push_back(sound); });
    QApplication::processEvents();
  }
  virtual std::string DataFolder() { return std::string(SAMPLE_OUT) + "/data"; }
  FormMain& main() { return *application.MainWindow(); }
  template <typename W = QWidget>
  W* Find(const char* name) {
    return main().findChild<W*>(name);
  }
  // Calls the TabClicked slot by name with an index, as a click on that tab does.
  void ClickTab(int index) { QMetaObject::invokeMethod(Find("TabPanel"), "TabClicked", Q_ARG(int, index)); }
  // Results occupy indices 1 up to ResultEnd - 1, so ResultEnd 5 means 4 results. A ResultEnd
  // below 1 counts as none.
  int ResultCount() const { return std::max(0, application.searchTool().ResultEnd - 1); }
  void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
  }
  KeywordListBox& Liste() { return *Find<KeywordListBox>("Liste"); }
  std::int32_t Selection() { return Liste().List().Selection(); }
  // A point on row `row` of the keyword list.
  QPoint Row(int row) { return {40, Liste().contentsRect().top() + row * Liste().RowHeight() + 2}; }
  // Types into the search box and answers the keyword selected.
  std::int32_t TypeAhead(const QString& text) {
    // Setting the text fires the box's change handling, which moves the list selection, so the
    // selection can be read straight after.
    Find<QLineEdit>("SuchMich")->setText(text);
    return Selection();
  }
  std::int32_t Ident() { return application.dispatcher().CurrentDocument.Ident; }
  void Show(std::int32_t ident) {
    // Loads the record by its ident and shows it through the dispatcher, as opening it from a list
    // would.
    application.dispatcher().CurrentDocument = application.documents().LoadDocumentByIdent(ident);
    application.dispatcher().ShowDocument();
  }
  // Red pixels of the article, where search hits are drawn.
  int RedPixels() {
    const QImage shot = Find("Out")->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        // Counts only strongly red pixels, so dark or anti-aliased text does not count as a hit.
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      }
    return red;
  }

  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  // The drives the application sees are just the two sample disc folders.
  testsupport::ListedDrives drives{{std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}};
  // Built after settings, registry and drives, since it takes all three.
  Application application{settings, registry, drives};
  std::vector<int> sounds;
};

TEST_F(SearchToolTest, TheTextTabSearchesListsAndMarksTheWordsInRed) {
  main().OpenSearchTool();
  ClickTab(2);
  auto* text = Find<QLineEdit>("ftrText");
  auto* hint = Find<QLabel>("ftrAnleitung");
  auto* progress = Find<QProgressBar>("ftrProgress");
  EXPECT_TRUE(Find("FtrPanel")->isVisible());
  EXPECT_FALSE(progress->isVisible());
  // The hint changes as soon as the box holds text, before any search runs.
  EXPECT_TRUE(hint->text().startsWith("Veuillez indiquer, en les séparant"));
  text->setText("grotte, Lascaux");
  EXPECT_TRUE(hint->text().startsWith("Cliquez sur le bouton Rechercher"));

  std::vector<int> steps;
  QObject::connect(progress, &QProgressBar::valueChanged, [&steps](int v) { steps.push_back(v); });
  Key(text, Qt::Key_Return);  // Enter in the box starts the search
  // The search runs inside the Return handling, so every progress step has been recorded when the
  // key returns, and the bar is hidden again afterwards.
  EXPECT_EQ(steps, (std::vector<int>{0, 50, 100, 200, 300, 400}));
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(Find("goFTR")->isVisible());
  EXPECT_TRUE(hint->text().startsWith("Sélectionnez une entrée"));
  EXPECT_EQ(application.searchTool().ListMode, 2);
  ASSERT_GE(ResultCount(), 1);
  // Status panel 3 begins with the result count.
  EXPECT_EQ(main().StatusPanel(3).split(' ').first().toInt(), ResultCount());

  // Open "Lascaux" from the list: its search words stand out in red.
  auto& list = Find<KeywordListBox>("Liste")->List();
  std::int32_t lascaux = -1;
  const store::KeywordFiles keywords(std::string(SAMPLE_OUT) + "/data/");
  // Looks up each listed result's keyword record to find the one for "Lascaux".
  for (std::int32_t item = list.Start(); item < list.End(); ++item) {
    const std::int32_t record = application.searchTool().ResultList[static_cast<std::size_t>(item)];
    if (keywords.ReadKeyword(record).Keyword.starts_with("Lascaux ")) lascaux = item;
  }
  ASSERT_NE(lascaux, -1);
  list.Select(lascaux);
  // Return in SuchMich opens the selected result.
  Key(Find("SuchMich"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 1001);  // Lascaux
  EXPECT_GT(RedPixels(), 50);

  // Back in keyword mode the same article has no red.
  main().OpenSearchTool();
  ClickTab(0);
  // With the keyword tab back, showing the same document again must draw no search hits.
  application.dispatcher().ShowDocument();
  QApplication::processEvents();
  EXPECT_EQ(RedPixels(), 0);
}

// "grotte," has an empty second term. It is refused with a message, and the previous results stay.
// Next, with ftrMode set to 1, words found nowhere leave zero results, a message and "Aucun
// document" in panel 3.
TEST_F(SearchToolTest, ARefusedSearchTellsWhyAndKeepsTheResults) {
  main().OpenSearchTool();
  ClickTab(2);
  auto* text = Find<QLineEdit>("ftrText");
  text->setText("grotte");
  Find<QPushButton>("goFTR")->click();
  const int found = ResultCount();
  ASSERT_GT(found, 0);

  MessageCatcher messages;
  text->setText("grotte,");
  Find<QPushButton>("goFTR")->click();
  EXPECT_EQ(messages.texts, QStringList{"Les critères de recherche doivent être composés de plus de deux caractères."});
  EXPECT_EQ(ResultCount(), found);
  EXPECT_TRUE(Find("ftrMode")->isVisible());

  Find<QComboBox>("ftrMode")->setCurrentIndex(1);
  text->setText("xyzzy, plugh");
  Find<QPushButton>("goFTR")->click();
  EXPECT_EQ(ResultCount(), 0);
  EXPECT_TRUE(messages.texts.last().startsWith("Aucune entrée répondant aux critères"));
  EXPECT_EQ(main().StatusPanel(3), "Aucun document");
}

TEST_F(SearchToolTest, TheAssistantWalksFiveStepsIntoAFullTextSearch) {
  ASSERT_TRUE(main().MenuItem("menuDateiAssi")->isEnabled());
  // The handler runs while the dialog is open modally, and trigger() returns only after it closes.
  // It walks the assistant to step 5 of 5.
  WhenModalOpens([](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), "FormAssi");
    dialog->findChild<QLineEdit*>("Stichwort")->setText("grotte");
    auto* next = dialog->findChild<QPushButton*>("btnNext");
    next->click();
    dialog->findChild<QRadioButton*>("optVoll")->setChecked(true);
    next->click();
    dialog->findChild<QLineEdit*>("moreStich")->setText("lascaux");
    next->click();
    next->click();
    EXPECT_EQ(dialog->windowTitle(), "Assistant de recherche - Etape 5 sur 5");
    dialog->findChild<QPushButton*>("btnOK")->click();
  });
  main().MenuItem("menuDateiAssi")->trigger();
  EXPECT_TRUE(main().IsSearchToolOpen());
  EXPECT_EQ(main().ToolKit()->CurrentTab(), 3);
  // The assistant joins its two words with a comma and no blank, and leaves ftrMode on its first
  // entry.
  EXPECT_EQ(Find<QLineEdit>("ftrText")->text(), "grotte,lascaux");
  EXPECT_EQ(Find<QComboBox>("ftrMode")->currentIndex(), 0);
  EXPECT_GE(ResultCount(), 1);
  EXPECT_EQ(application.searchTool().ListMode, 2);
}

TEST_F(SearchToolTest, TheAssistantsKeywordMethodTypesIntoTheSearchBox) {
  Find<QLineEdit>("ftrText")->setText("inchangé");
  // Pressing OK straight away on the first step takes the keyword path. The word goes into
  // SuchMich, and ftrText keeps its text.
  WhenModalOpens([](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("Stichwort")->setText("par");
    dialog->findChild<QPushButton*>("btnOK")->click();
  });
  main().MenuItem("menuDateiAssi")->trigger();
  EXPECT_TRUE(main().IsSearchToolOpen());
  EXPECT_EQ(main().ToolKit()->CurrentTab(), 1);
  EXPECT_EQ(Find<QLineEdit>("SuchMich")->text(), "par");
  EXPECT_EQ(Find<QLineEdit>("ftrText")->text(), "inchangé");
  EXPECT_GE(Find<KeywordListBox>("Liste")->List().Selection(), 0);
}

TEST_F(SearchToolTest, ALetterOverTheWindowOpensTheQuickSearch) {
  // With the tool open, letters go to its boxes.
  main().OpenSearchTool();
  // With the tool open, a letter goes to the tool and opens no dialog.
  Key(&main(), Qt::Key_P, "p");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  main().CloseSearchTool();

  WhenModalOpens([](QWidget* dialog) {
    auto* word = dialog->findChild<QLineEdit*>("Stichwort");
    EXPECT_EQ(word->text(), "p");
    EXPECT_EQ(word->cursorPosition(), 1);
    word->setText("paris");
    dialog->findChild<QPushButton*>("btnOK")->click();
  });
  // On the closed tool's surface, the letter opens the quick search with that letter and the caret
  // after it. "paris" with OK then opens document 4004 without opening the tool.
  Key(main().Surface(), Qt::Key_P, "p");
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 4004);  // Paris
  EXPECT_FALSE(main().IsSearchToolOpen());

  // Alt with a letter is a menu key, not a search.
  Key(main().Surface(), Qt::Key_L, "l", Qt::AltModifier);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Whichever control has the focus: here the article's outline.
  WhenModalOpens([](QWidget* dialog) {
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Stichwort")->text(), "l");
    dialog->findChild<QLineEdit*>("Stichwort")->setText("lascaux");
    dialog->findChild<QPushButton*>("ftrGO")->click();
  });
  // From the outline, ftrGO turns the word into a full-text search. It opens the tool on tab 3
  // with ThemeIndex 1.
  Key(Find("Outline"), Qt::Key_L, "l");
  EXPECT_TRUE(main().IsSearchToolOpen());
  EXPECT_EQ(main().ToolKit()->CurrentTab(), 3);
  EXPECT_EQ(application.searchTool().ThemeIndex, 1);
  EXPECT_GE(ResultCount(), 2);
}

TEST_F(SearchToolTest, ArrowsMoveTheSelectionWhateverHasTheFocusWhileTheToolIsOpen) {
  main().OpenSearchTool();
  const std::int32_t paris = TypeAhead("par");
  ASSERT_GE(paris, 0);
  auto* tree = Find<QTreeWidget>("Tree");
  QTreeWidgetItem* node = tree->currentItem();
  // Down pressed on the tree moves the list selection one row, and the tree's own current item
  // stays put.
  Key(tree, Qt::Key_Down);
  EXPECT_EQ(Selection(), paris + 1);
  EXPECT_EQ(tree->currentItem(), node);  // the key went to the list, not to the tree
  Key(Find("SuchMich"), Qt::Key_Up);
  EXPECT_EQ(Selection(), paris);

  // Parked, the tool takes no keys.
  main().CloseSearchTool();
  Key(main().Surface(), Qt::Key_Down);
  EXPECT_EQ(Selection(), paris);

  // Without a selection the tree keeps its own arrows.
  main().OpenSearchTool();
  // Clicking a tree node clears the list selection to -1, and Down then goes to the tree.
  emit tree->itemClicked(node, 0);
  ASSERT_EQ(Selection(), -1);
  Key(tree, Qt::Key_Down);
  EXPECT_NE(tree->currentItem(), node);
  EXPECT_EQ(Selection(), -1);
}

TEST_F(SearchToolTest, FullTextResultsCanBeWalkedAndOpenedByKeyboard) {
  main().OpenSearchTool();
  ClickTab(2);
  auto* text = Find<QLineEdit>("ftrText");
  text->setText("grotte");
  Key(text, Qt::Key_Return);
  ASSERT_GE(ResultCount(), 2);

  // Enter in the full-text box searches again instead of opening.
  Mouse(&Liste(), QEvent::MouseButtonPress, Row(0));
  ASSERT_EQ(Selection(), 1);
  // Return in ftrText searches again: the selection clears and no document opens, so DocType stays
  // 0.
  Key(text, Qt::Key_Return);
  EXPECT_EQ(Selection(), -1);
  EXPECT_TRUE(main().IsSearchToolOpen());
  EXPECT_EQ(application.dispatcher().CurrentDocument.DocType, 0);

  // Anywhere else Enter opens the result selected.
  Mouse(&Liste(), QEvent::MouseButtonPress, Row(0));
  // Down moves to item 2, and Return opens ResultList[2]. The opened document's Position must
  // match that keyword record's.
  Key(&Liste(), Qt::Key_Down);
  ASSERT_EQ(Selection(), 2);
  Key(&Liste(), Qt::Key_Return);
  const store::KeywordFiles keywords(std::string(SAMPLE_OUT) + "/data/");
  const std::int32_t second = application.searchTool().ResultList[2];
  EXPECT_EQ(application.dispatcher().CurrentDocument.Position, keywords.ReadKeyword(second).Position);
  EXPECT_FALSE(main().IsSearchToolOpen());
}

// The tabs at index 1 and 3 leave the keyword selection and count unchanged, and panel 1 shows
// "Historique" on tab 3. After the full-text tab (ListMode 2), the theme tab puts ListMode back to
// 1 and clears the selection.
TEST_F(SearchToolTest, TheThemeAndMediaTabsKeepTheKeywordListUnlessItShowsResults) {
  main().OpenSearchTool();
  const QString all = main().StatusPanel(3);
  const std::int32_t paris = TypeAhead("par");
  ASSERT_GE(paris, 0);
  ClickTab(1);
  EXPECT_EQ(Selection(), paris);
  ClickTab(3);
  EXPECT_EQ(main().StatusPanel(1), "Historique");
  ClickTab(0);
  EXPECT_EQ(Selection(), paris);
  EXPECT_EQ(main().StatusPanel(1), "Tous les thèmes");
  EXPECT_EQ(main().StatusPanel(3), all);

  ClickTab(2);
  EXPECT_EQ(application.searchTool().ListMode, 2);
  ClickTab(0);
  EXPECT_EQ(application.searchTool().ListMode, 1);
  EXPECT_EQ(Selection(), -1);
  EXPECT_EQ(main().StatusPanel(3), all);
}

TEST_F(SearchToolTest, OnlyTheLeftButtonOpensOnADoubleClick) {
  main().OpenSearchTool();
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    // The right button brings its popup up again; leaving it opens nothing.
    if (button == Qt::RightButton) WhenPopupOpens([](QMenu* menu) { Choose(menu, "&Annuler"); });
    Mouse(&Liste(), QEvent::MouseButtonDblClick, Row(1), button);
    // Row(1) selects the item one past the list's start, for either button.
    EXPECT_EQ(Selection(), Liste().List().Start() + 1) << button;
    EXPECT_EQ(application.dispatcher().CurrentDocument.DocType, 0) << button;
  }
  // Only a left double-click opens the entry, which also closes the tool.
  Mouse(&Liste(), QEvent::MouseButtonDblClick, Row(1));
  EXPECT_NE(application.dispatcher().CurrentDocument.DocType, 0);
  EXPECT_FALSE(main().IsSearchToolOpen());
}

TEST_F(SearchToolTest, TheHistoryListHasThePopupThatOpensTheEntry) {
  Show(1001);
  Show(4004);
  main().OpenSearchTool();
  ClickTab(3);
  auto* history = Find<QTreeWidget>("HistList");
  // The history holds newest first, so item 1 is document 1001.
  ASSERT_EQ(history->topLevelItemCount(), 2);
  QTreeWidgetItem* older = history->topLevelItem(1);
  history->setCurrentItem(older);
  const QPoint at = history->visualItemRect(older).center();

  QStringList items;
  WhenPopupOpens([&items](QMenu* menu) {
    EXPECT_EQ(menu->objectName(), "popSuch");
    for (const QAction* action : menu->actions())
      if (action->isVisible()) items << (action->isEnabled() ? "" : "-") + action->text();
    ASSERT_NE(menu->defaultAction(), nullptr);
    EXPECT_EQ(menu->defaultAction()->text(), "A&fficher");
    Choose(menu, "&Annuler");
  });
  Mouse(history->viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton);
  EXPECT_EQ(items, (QStringList{"A&fficher", "", "&Nouveau favori", "&Annuler"}));
  EXPECT_EQ(Ident(), 4004);

  WhenPopupOpens([](QMenu* menu) { Choose(menu, "A&fficher"); });
  Mouse(history->viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton);
  // Opening the older entry shows 1001 and moves it to the top of the history.
  EXPECT_EQ(Ident(), 1001);
  EXPECT_FALSE(main().IsSearchToolOpen());
  EXPECT_EQ(history->topLevelItem(0)->text(0), "Lascaux");  // shown again, it is the newest
}

TEST_F(SearchToolTest, CtrlZGoesBackEvenFromTheSearchBox) {
  Show(1001);
  Show(4004);
  main().OpenSearchTool();
  auto* box = Find<QLineEdit>("SuchMich");
  box->setFocus();
  box->insert("vol");
  ASSERT_TRUE(box->isUndoAvailable());
  // Ctrl+Z in the box goes back to 1001 even though the box could undo, and the typed text stays.
  Key(box, Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(Ident(), 1001);
  EXPECT_EQ(box->text(), "vol");

  // With "Retour" disabled the box has its undo back.
  ASSERT_FALSE(main().MenuItem("menuEditBack")->isEnabled());
  main().OpenSearchTool();
  // After going back once, "Retour" is disabled, so Ctrl+Z now undoes the box's insert.
  Key(box, Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(Ident(), 1001);
}

TEST_F(SearchToolTest, TheAssistantPictureLooksPressedAndOpensOnTheClickWithASound) {
  main().OpenSearchTool();
  sounds.clear();
  QWidget* picture = Find("StartAssi");
  const int boxTop = Find("SuchMich")->y();
  // The picture rests at 3120 units, which is 208 px, and one pixel below the box's top. A press
  // shifts it to 3135 units, 209 px, and one pixel lower.
  const QPoint rest(3120 / 15, boxTop + 1);
  EXPECT_EQ(picture->pos(), rest);
  Mouse(picture, QEvent::MouseButtonPress, {5, 5});
  EXPECT_EQ(picture->pos(), QPoint(3135 / 15, boxTop + 2));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  QString opened;
  // The dialog opens on release, not on press, with the picture already back at rest. Command2
  // closes it, and sound 101 is played once.
  WhenModalOpens([&](QWidget* dialog) {
    opened = dialog->objectName();
    EXPECT_EQ(picture->pos(), rest);
    dialog->findChild<QPushButton*>("Command2")->click();
  });
  Mouse(picture, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(opened, "FormAssi");
  EXPECT_EQ(sounds, std::vector<int>{101});

  // Let go elsewhere, the press is no click.
  Mouse(picture, QEvent::MouseButtonPress, {5, 5});
  // A release outside the picture restores its position but opens nothing and plays no sound.
  Mouse(picture, QEvent::MouseButtonRelease, {200, 5});
  EXPECT_EQ(picture->pos(), rest);
  EXPECT_EQ(sounds, std::vector<int>{101});
}

TEST_F(SearchToolTest, TypeAheadTakesCharactersOutsideTheCodePageAsQuestionMarks) {
  main().OpenSearchTool();
  const std::int32_t paris = TypeAhead("par");
  ASSERT_GE(paris, 0);
  // No keyword begins with "?": the selection stays where it was.
  for (const char* text : {"ł", "parł", "Ωméga"}) EXPECT_EQ(TypeAhead(QString::fromUtf8(text)), paris) << text;
}

// The sample with its keyword file cut short: the theme ranges and the
// letter buckets point past its end.
// A keyword file cut short no longer matches the trees that index it: the
// viewer says so at start-up and ends, instead of failing later in a paint.
// A downloaded article file listed in the keyword list.
class InternetListTest : public SearchToolTest {
 protected:
  // The article file and InterNetPath must exist before the base SetUp runs Main, so start-up
  // lists the file under its tree node.
  void SetUp() override {
    testsupport::WriteFile(download.path() / "notes.lxp",
                           update::WriteArticleFile("Notes", {{"Zinc", 1, "<U1+>Zinc<U1->\r\nUn m\xE9tal."},
                                                              {"Azote", 1, "Un gaz."},
                                                              {"Argon", 4, "Un autre gaz."}}));
    common::SaveSetting(settings, "InterNetPath", download.slash());
    SearchToolTest::SetUp();
  }
  void ClickNode(QTreeWidgetItem* item) { emit Find<QTreeWidget>("Tree")->itemClicked(item, 0); }
  // The Internet articles node is the last top-level node of the tree.
  QTreeWidgetItem* InternetNode() {
    auto* tree = Find<QTreeWidget>("Tree");
    return tree->topLevelItem(tree->topLevelItemCount() - 1);
  }
  testsupport::TempFolder download{"inet"};
};

TEST_F(InternetListTest, AnArticleFileListsItsEntriesWhichOpenWithoutANumberOfTheirOwn) {
  main().OpenSearchTool();
  ASSERT_EQ(InternetNode()->text(0), "Articles Internet");
  ASSERT_EQ(InternetNode()->childCount(), 1);
  const auto before = std::pair{application.searchTool().ListMode, Liste().List().End()};
  ClickNode(InternetNode());  // the top node itself does nothing
  EXPECT_EQ(std::pair(application.searchTool().ListMode, Liste().List().End()), before);

  // Choosing the file lists its three entries as items 1 to 3 (End 4) and sets ListMode to 3.
  ClickNode(InternetNode()->child(0));
  EXPECT_EQ(application.searchTool().ListMode, 3);
  EXPECT_TRUE(application.searchTool().InternetArticles);
  EXPECT_EQ(Liste().List().Start(), 1);
  EXPECT_EQ(Liste().List().End(), 4);
  EXPECT_EQ(main().StatusPanel(1), "Articles Internet");
  EXPECT_EQ(main().StatusPanel(2), "");
  EXPECT_EQ(main().StatusPanel(3), "3 documents");
  // The entries stand in the file's order: type-ahead takes the first that begins so.
  EXPECT_EQ(TypeAhead("a"), 2);
  EXPECT_EQ(TypeAhead("AR"), 3);
  EXPECT_EQ(TypeAhead("Xe"), 3);

  // Showing Paris first lets the test check that the opened entry keeps the media name of the
  // document shown before it.
  Show(4004);  // Paris
  const store::DocumentRecord paris = application.dispatcher().CurrentDocument;
  main().OpenSearchTool();
  TypeAhead("zi");
  Key(Find("SuchMich"), Qt::Key_Return);
  const store::DocumentRecord& shown = application.dispatcher().CurrentDocument;
  EXPECT_EQ(store::TrimmedTitle(shown), "Zinc");
  // The title is padded to kTitleWidth, and the entry gets Domain 9 and Ident -1.
  EXPECT_EQ(shown.Title.size(), store::kTitleWidth);
  EXPECT_EQ(shown.Body, "<U1+>Zinc<U1->\r\nUn m\xE9tal.");
  EXPECT_EQ(shown.DocType, 1);
  EXPECT_EQ(shown.Domain, 9);
  EXPECT_EQ(shown.Ident, -1);
  EXPECT_EQ(shown.MediaName, paris.MediaName);
  EXPECT_FALSE(main().IsSearchToolOpen());

  // The text tab refuses to search the Internet articles; back on the theme
  // tab they are listed again, and a theme lists its keywords.
  main().OpenSearchTool();
  ClickTab(2);
  MessageCatcher messages;
  Find<QLineEdit>("ftrText")->setText("grotte");
  Find<QPushButton>("goFTR")->click();
  // A full-text search over Internet articles is refused with string 240.
  EXPECT_EQ(messages.texts.value(0).toStdString(), common::LoadResString(240));
  ClickTab(0);
  EXPECT_EQ(application.searchTool().ListMode, 3);
  EXPECT_EQ(Liste().List().End(), 4);
  // Clicking the first theme node lists keywords again and leaves Internet mode.
  ClickNode(Find<QTreeWidget>("Tree")->topLevelItem(0));
  EXPECT_EQ(application.searchTool().ListMode, 1);
  EXPECT_FALSE(application.searchTool().InternetArticles);
  EXPECT_NE(main().StatusPanel(1), "Articles Internet");
}

TEST(DamagedSample, AKeywordFileCutShortIsRefusedAtStartUp) {
  namespace fs = std::filesystem;
  testsupport::TempFolder copy{"damaged"};
  for (const auto& file : fs::directory_iterator(std::string(SAMPLE_OUT) + "/data"))
    if (file.is_regular_file()) fs::copy_file(file.path(), copy.path() / file.path().filename());
  // Only 40 keyword records remain. Main must then return false after exactly one message saying
  // the files could not be opened.
  fs::resize_file(copy.path() / "varelo99.lut", 40 * store::kKeywordRecordSize);
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  testsupport::ListedDrives drives{{std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}};
  common::SaveSetting(settings, "InstallPath", copy.path().string());
  Application application{settings, registry, drives};
  MessageCatcher messages;
  EXPECT_FALSE(application.Main({"varelo99", "-nostart"}));
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], ResString(common::kStrFilesNotOpened));
}

// Non-white pixels of the list's rows `from` to `to` (exclusive), the scroll bar left out.
int Ink(KeywordListBox& list, int from, int to) {
  const QImage shot = list.grab().toImage();
  const QRect rows = list.contentsRect();
  int ink = 0;
  // Scans from row `from` up to row `to`, stopping 20 px short of the right edge so the scroll bar
  // is left out.
  for (int y = rows.top() + from * list.RowHeight(); y < rows.top() + to * list.RowHeight(); ++y)
    for (int x = rows.left(); x < rows.right() - 20; ++x) ink += shot.pixelColor(x, y) != Qt::white;
  return ink;
}

// Every row is read on every paint; one that cannot be read is left blank
// and the rows after it are drawn all the same.
TEST(KeywordListBoxPaint, AnUnreadableRowIsBlankAndTheOthersAreDrawn) {
  KeywordListBox list(nullptr);
  list.resize(240, 300);
  // The source throws for item 2 only, and Fill(0, 6) lists items 0 to 5.
  list.SetSource([](std::int32_t item) {
    if (item == 2) throw store::StoreError("record past the end");
    return KeywordListBox::Entry{"Mot " + std::to_string(item), 1};
  });
  list.List().Fill(0, 6);
  list.Refill();
  EXPECT_GT(Ink(list, 0, 2), 0);
  // Row 2 has no ink at all, while rows 0 to 1 and 3 to 5 are drawn.
  EXPECT_EQ(Ink(list, 2, 3), 0);
  EXPECT_GT(Ink(list, 3, 6), 0);
}

}  // namespace
}  // namespace app
