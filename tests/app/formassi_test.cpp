// The search assistant as the user drives it: by its tabs, buttons and keys.
#include "app/forms/formassi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/resstring.h"
#include "app/treefill.h"
#include "support/treerecords.h"

namespace app {
namespace {

using testsupport::TreeRecords;

// Node 3 lies two levels down, under a node that starts closed.
const std::vector<store::TreeRecord>& Themes() {
  // Each record gives a level: 1 for the root, 2 for its children and 3 for the grandchild. The
  // tests refer to the nodes as 1 to 4 in this order, so node 4 is Sciences.
  static const auto themes = TreeRecords({{1, "Tous les themes"}, {2, "Histoire"}, {3, "Antiquite"}, {2, "Sciences"}});
  return themes;
}

const std::vector<store::TreeRecord>& Media() {
  // Node 1 is the root, and nodes 2 and 3 are its children.
  static const auto media = TreeRecords({{1, "Tous les medias"}, {2, "Images"}, {2, "Videos"}});
  return media;
}

// A start from the main window's full-text tab, with that tab's text and mode.
AssiStart TextTab(const QString& ftrText, int ftrMode = 0) {
  AssiStart start;
  start.textTab = true;
  start.ftrText = ftrText;
  start.ftrMode = ftrMode;
  return start;
}

// The tree must have a current item, or this dereferences null.
int Node(const QTreeWidget* tree) { return tree->currentItem()->data(0, kNodeNumberRole).toInt(); }

// Walks every item, open or closed, and returns null when no item carries the node number.
QTreeWidgetItem* ItemOf(QTreeWidget* tree, int node) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->data(0, kNodeNumberRole).toInt() == node) return *it;
  return nullptr;
}

bool PressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // sendEvent delivers the key at once and returns whether the widget's event handler took it.
  return QApplication::sendEvent(widget, &press);
}

// One assistant whose questions are answered by `answer` and whose help
// requests are recorded.
class Assi {
 public:
  explicit Assi(const AssiStart& start = {}, QWidget* parent = nullptr)
      : form(start, Themes(), Media(), {}, parent) {
    // Records each question and answers with answer as it stands at that moment, so a test can
    // change it between clicks.
    form.SetAsk([this](const QString& question) {
      questions.push_back(question);
      return answer;
    });
    form.SetHelp([this](int topic) { topics.push_back(topic); });
  }
  void Show() {
    form.show();
    form.activateWindow();
    // Processing events lets showing and activation take effect, so focus and visibility can be
    // checked.
    QApplication::processEvents();
  }
  template <typename Widget = QWidget>
  Widget* Child(const char* name) const {
    // A missing child is reported by name but still returned as null.
    auto* child = form.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void Click(const char* name) { Child<QAbstractButton>(name)->click(); }
  QLineEdit* Word() const { return Child<QLineEdit>("Stichwort"); }
  QLineEdit* More() const { return Child<QLineEdit>("moreStich"); }
  QCheckBox* AllWords() const { return Child<QCheckBox>("ftrAND"); }
  QTreeWidget* Tree() const { return Child<QTreeWidget>("Tree"); }
  QTreeWidget* MediaTree() const { return Child<QTreeWidget>("mediaTree"); }
  // The form holds one stacked widget, and the name of its front page tells which frame shows.
  QString Front() const { return form.findChild<QStackedWidget*>()->currentWidget()->objectName(); }
  QString Focus() const { return form.focusWidget() ? form.focusWidget()->objectName() : QString(); }
  // Steps visited by pressing `button` until it is disabled.
  std::vector<int> Walk(const char* button) {
    std::vector<int> steps;
    // Stops only when the button is disabled, so the walk relies on the last or first step
    // disabling it; the starting step is not recorded.
    while (Child<QPushButton>(button)->isEnabled()) {
      Click(button);
      steps.push_back(form.Step());
    }
    return steps;
  }

  FormAssi form;
  bool answer = true;
  QStringList questions;
  std::vector<int> topics;
};

// The dialog's title at each step.
QString Caption(int step) { return QString("Assistant de recherche - Etape %1 sur 5").arg(step); }

TEST(FormAssi, OpensOnTheFirstStepWithEveryControl) {
  Assi assi;
  EXPECT_EQ(assi.form.windowTitle(), Caption(1));
  // Fixed size of the dialog in pixels.
  EXPECT_EQ(assi.form.size(), QSize(489, 328));
  EXPECT_TRUE(assi.form.isModal());
  const auto* tabs = assi.Child<QTabBar>("Tabs");
  ASSERT_EQ(tabs->count(), 5);
  const QStringList captions = {"Mot recherché", "Méthode de recherche", "Autres mots recherchés", "Thème",
                                "Média"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tabs->tabText(i), captions[i]);
    // Each tab is at least as wide as its caption's text, so no caption is cut.
    EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(captions[i])) << "whole caption " << i;
  }
  // The last tab ends within the bar.
  EXPECT_LE(tabs->tabRect(4).right(), tabs->width());
  EXPECT_EQ(tabs->currentIndex(), 0);
  for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Label3", "More1", "More2", "More3",
                           "moreOK", "moreKO", "HelpMe", "Command2", "btnNeu"})
    assi.Child(name);
  EXPECT_EQ(assi.Front(), "Frame1");
  EXPECT_EQ(assi.Child<QRadioButton>("optStich")->text(), "&Recherche par mot-clé");
  EXPECT_TRUE(assi.Child<QRadioButton>("optStich")->isChecked());
  EXPECT_EQ(assi.Child<QRadioButton>("optVoll")->text(), "R&echerche en texte intégral");
  EXPECT_TRUE(assi.AllWords()->isChecked());
  // All-words starts checked but cannot be used while no further words are given.
  EXPECT_FALSE(assi.AllWords()->isEnabled());
  EXPECT_FALSE(assi.Child("btnPrev")->isEnabled());
  EXPECT_TRUE(assi.Child<QPushButton>("btnNext")->isDefault());
  EXPECT_EQ(assi.Child<QPushButton>("btnOK")->text(), "&Terminer");
}

TEST(FormAssi, IsCentredOverItsParent) {
  QWidget main;
  main.setGeometry(100, 80, 900, 700);
  main.show();
  Assi assi({}, &main);
  assi.Show();
  const QPoint offset = assi.form.geometry().center() - main.geometry().center();
  // Allows 40 pixels of slack between the two centres.
  EXPECT_LE(offset.manhattanLength(), 40) << offset.x() << "," << offset.y();
}

TEST(FormAssi, TakesTheWordsFromTheMainWindowsSelectedTab) {
  struct Case {
    AssiStart start;
    QString word, more;
    bool fullText, allWords, allWordsEnabled;
  };
  AssiStart keywordTab = TextTab("volcan, lave", 1);
  keywordTab.textTab = false;
  // ftrText and ftrMode are set, but from the keyword tab only suchMich counts, and it is kept
  // with its leading space.
  keywordTab.suchMich = " Bal";
  // From the full-text tab the text is split at its first comma. The trimmed first part becomes
  // the word and the trimmed rest becomes the further words. Mode 1 unchecks all-words, and the
  // box is enabled only when further words remain.
  const Case cases[] = {
      {keywordTab, " Bal", "", false, true, false},
      {TextTab("volcan, lave", 0), "volcan", "lave", true, true, true},
      {TextTab("  volcan ,  lave, feu  ", 1), "volcan", "lave, feu", true, false, true},
      {TextTab(" volcan ", 1), "volcan", "", true, false, false},
      {TextTab("volcan,", 0), "volcan", "", true, true, false},
  };
  for (const Case& c : cases) {
    Assi assi(c.start);
    const std::string what = c.start.ftrText.toStdString() + (c.start.textTab ? " (Texte)" : "");
    EXPECT_EQ(assi.form.Step(), 1) << what;
    EXPECT_EQ(assi.Word()->text(), c.word) << what;
    EXPECT_EQ(assi.More()->text(), c.more) << what;
    EXPECT_EQ(assi.Child<QRadioButton>("optVoll")->isChecked(), c.fullText) << what;
    EXPECT_EQ(assi.Child<QRadioButton>("optStich")->isChecked(), !c.fullText) << what;
    EXPECT_EQ(assi.AllWords()->isChecked(), c.allWords) << what;
    EXPECT_EQ(assi.AllWords()->isEnabled(), c.allWordsEnabled) << what;
  }
}

TEST(FormAssi, SelectsTheMainWindowsNodesAndHandsBackTheChosenOnes) {
  AssiStart start;
  start.themeNode = 3;
  start.mediaNode = 2;
  Assi assi(start);
  ASSERT_EQ(assi.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(Node(assi.Tree()), 3);
  EXPECT_TRUE(assi.Tree()->currentItem()->parent()->isExpanded()) << "the selected node must be in sight";
  EXPECT_EQ(Node(assi.MediaTree()), 2);

  // Another theme node is chosen before finishing, while the media node stays as given.
  assi.Tree()->setCurrentItem(ItemOf(assi.Tree(), 4));
  assi.Click("btnOK");
  EXPECT_EQ(assi.form.result(), QDialog::Accepted);
  // Choice hands back the node last selected in each tree.
  EXPECT_EQ(assi.form.Choice().themeNode, 4);
  EXPECT_EQ(assi.form.Choice().mediaNode, 2);
}

TEST(FormAssi, ButtonsPassOverStepThreeForKeywordsButTheTabsDoNot) {
  for (const bool fullText : {false, true}) {
    Assi assi(fullText ? TextTab("volcan") : AssiStart{});
    // Keyword searches have no step 3, so the buttons go 2, 4, 5 forward and 4, 2, 1 back.
    const std::vector<int> forward = fullText ? std::vector{2, 3, 4, 5} : std::vector{2, 4, 5};
    const std::vector<int> back = fullText ? std::vector{4, 3, 2, 1} : std::vector{4, 2, 1};
    EXPECT_EQ(assi.Walk("btnNext"), forward) << fullText;
    EXPECT_EQ(assi.Walk("btnPrev"), back) << fullText;

    // The tab bar reaches step 3 even for a keyword search.
    assi.Child<QTabBar>("Tabs")->setCurrentIndex(2);
    EXPECT_EQ(assi.form.Step(), 3) << fullText;
    EXPECT_EQ(assi.Front(), "Frame3") << fullText;
    EXPECT_EQ(assi.form.windowTitle(), Caption(3)) << fullText;
  }
}

TEST(FormAssi, EachStepSetsButtonsFocusAndCaption) {
  struct Row {
    int step;
    bool previous, next;
    const char* defaultButton;
    const char* focus;
  };
  // TextTab makes this a full-text search, so step 2 focuses optVoll and step 3 offers moreStich.
  const Row rows[] = {{1, false, true, "btnNext", "Stichwort"},
                      {2, true, true, "btnNext", "optVoll"},
                      {3, true, true, "btnNext", "moreStich"},
                      {4, true, true, "btnNext", "Tree"},
                      {5, true, false, "btnOK", "mediaTree"}};
  Assi assi(TextTab("volcan"));
  assi.Show();
  // Start from the far end so that every row changes something.
  assi.form.SelectStep(5);
  for (const Row& row : rows) {
    assi.form.SelectStep(row.step);
    EXPECT_EQ(assi.form.Step(), row.step);
    EXPECT_EQ(assi.Child<QTabBar>("Tabs")->currentIndex(), row.step - 1);
    EXPECT_EQ(assi.Front(), QString("Frame%1").arg(row.step));
    EXPECT_EQ(assi.Child("btnPrev")->isEnabled(), row.previous) << row.step;
    EXPECT_EQ(assi.Child("btnNext")->isEnabled(), row.next) << row.step;
    for (const char* button : {"btnNext", "btnOK"})
      EXPECT_EQ(assi.Child<QPushButton>(button)->isDefault(), QString(button) == row.defaultButton) << row.step;
    EXPECT_EQ(assi.Focus(), row.focus) << row.step;
    EXPECT_EQ(assi.form.windowTitle(), Caption(row.step));
  }
}

TEST(FormAssi, KeywordMethodFocusesItsButtonAndItsTreesOpenTheirFirstNode) {
  Assi assi;
  assi.Show();
  assi.form.SelectStep(2);
  // The keyword method focuses its own button instead of optVoll.
  EXPECT_EQ(assi.Focus(), "optStich");
  for (auto [step, tree] : {std::pair{4, assi.Tree()}, std::pair{5, assi.MediaTree()}}) {
    // The first node is closed beforehand to show that entering the step opens it again.
    tree->topLevelItem(0)->setExpanded(false);
    assi.form.SelectStep(step);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded()) << step;
  }
}

TEST(FormAssi, StepThreeOffersFurtherWordsOnlyToFullTextSearches) {
  const QStringList fullTextOnly = {"More1", "More2", "moreStich", "ftrAND", "moreOK"};
  const QStringList keywordOnly = {"More3", "moreKO"};
  for (const bool fullText : {false, true}) {
    Assi assi;
    // The form must be shown, since isVisible is false for every child of a hidden window.
    assi.Show();
    assi.Child<QRadioButton>(fullText ? "optVoll" : "optStich")->setChecked(true);
    assi.form.SelectStep(3);
    for (const QString& name : fullTextOnly)
      EXPECT_EQ(assi.Child(name.toUtf8().constData())->isVisible(), fullText) << name.toStdString() << " " << fullText;
    for (const QString& name : keywordOnly)
      EXPECT_EQ(assi.Child(name.toUtf8().constData())->isVisible(), !fullText) << name.toStdString() << " " << fullText;
  }
}

TEST(FormAssi, WordBoxesSelectTheirTextWhenEntered) {
  Assi assi(TextTab("volcan, lave"));
  assi.Show();
  assi.form.SelectStep(3);
  // The selection is cleared first to show that entering the step makes it again.
  assi.More()->deselect();
  assi.form.SelectStep(1);
  // Coming back to step 1 selects the whole word.
  EXPECT_EQ(assi.Word()->selectedText(), "volcan");
  assi.form.SelectStep(3);
  EXPECT_EQ(assi.More()->selectedText(), "lave");
}

TEST(FormAssi, AllWordsCheckBoxIsOnlyAvailableWithFurtherWords) {
  Assi assi(TextTab("volcan"));
  // Whitespace counts as further words, and the rows alternate so that each change of the box is
  // seen in both directions.
  const std::pair<QString, bool> rows[] = {{"lave", true}, {"", false}, {"   ", true}, {"", false}};
  for (const auto& [more, enabled] : rows) {
    assi.More()->setText(more);
    EXPECT_EQ(assi.AllWords()->isEnabled(), enabled) << "'" << more.toStdString() << "'";
  }
}

TEST(FormAssi, FinishingHandsBackTheSearch) {
  struct Case {
    QString word, more;
    bool fullText, allWords;
    QString searchText;
    int ftrMode;
  };
  // Further words follow the word after a comma with no space and are kept as typed, spaces too.
  // ftrMode is 0 with all-words checked and 1 without, and both nodes stay at the root node 1.
  const Case cases[] = {
      {"volcan", "", true, true, "volcan", 0},
      {"volcan", "lave", true, false, "volcan,lave", 1},
      {"volcan", "   ", true, true, "volcan,   ", 0},
      {" Ba ", "", false, true, " Ba ", 0},
      {"", "", false, true, "", 0},
  };
  for (const Case& c : cases) {
    // The dialog is never shown, and setting texts and clicking work on it all the same.
    Assi assi;
    assi.Word()->setText(c.word);
    assi.More()->setText(c.more);
    assi.Child<QRadioButton>(c.fullText ? "optVoll" : "optStich")->setChecked(true);
    assi.AllWords()->setChecked(c.allWords);
    assi.Click("btnOK");
    const AssiChoice choice = assi.form.Choice();
    const std::string what = "'" + c.word.toStdString() + "' + '" + c.more.toStdString() + "'";
    EXPECT_EQ(assi.form.result(), QDialog::Accepted) << what;
    EXPECT_EQ(choice.word, c.word) << what;
    EXPECT_EQ(choice.fullText, c.fullText) << what;
    EXPECT_EQ(choice.searchText, c.searchText) << what;
    EXPECT_EQ(choice.ftrMode, c.ftrMode) << what;
    EXPECT_EQ(choice.themeNode, 1) << what;
    EXPECT_EQ(choice.mediaNode, 1) << what;
  }
}

TEST(FormAssi, NewSearchStartsOverOnlyWhenConfirmed) {
  AssiStart start = TextTab("volcan, lave", 1);
  start.themeNode = 3;
  Assi assi(start);
  // These changes are made before the restart so the test can see what it undoes.
  assi.Tree()->setCurrentItem(ItemOf(assi.Tree(), 4));
  assi.form.SelectStep(4);

  assi.answer = false;
  assi.Click("btnNeu");
  // A refused confirmation leaves the step, words, method and theme node as they were.
  ASSERT_EQ(assi.questions, QStringList{ResString(common::kStrAssiAskRestart)});
  EXPECT_EQ(assi.form.Step(), 4);
  EXPECT_EQ(assi.Word()->text(), "volcan");
  EXPECT_EQ(assi.More()->text(), "lave");
  EXPECT_FALSE(assi.AllWords()->isChecked());
  EXPECT_TRUE(assi.Child<QRadioButton>("optVoll")->isChecked());
  EXPECT_EQ(Node(assi.Tree()), 4);

  assi.answer = true;
  assi.Click("btnNeu");
  EXPECT_EQ(assi.questions.size(), 2);
  // Once confirmed, the form returns to step 1 with empty boxes and the keyword method. The theme
  // tree goes back to the start's node 3, not to the root.
  EXPECT_EQ(assi.form.Step(), 1);
  EXPECT_EQ(assi.form.windowTitle(), Caption(1));
  EXPECT_TRUE(assi.Word()->text().isEmpty());
  EXPECT_TRUE(assi.More()->text().isEmpty());
  EXPECT_TRUE(assi.AllWords()->isChecked());
  EXPECT_FALSE(assi.AllWords()->isEnabled());
  EXPECT_TRUE(assi.Child<QRadioButton>("optStich")->isChecked());
  EXPECT_EQ(Node(assi.Tree()), 3);
  // Starting over does not close the dialog.
  EXPECT_EQ(assi.form.result(), 0) << "still open";
}

TEST(FormAssi, HelpShowsTheTopicOfTheStep) {
  Assi assi;
  for (int step = 1; step <= 5; ++step) {
    assi.form.SelectStep(step);
    assi.Click("HelpMe");
  }
  // Steps 1 to 5 ask for topics 300 to 304.
  EXPECT_EQ(assi.topics, (std::vector<int>{300, 301, 302, 303, 304}));
}

TEST(FormAssi, EnterInTheThemeTreeGoesOnAndInTheMediaTreeFinishes) {
  Assi assi;
  assi.Show();
  assi.form.SelectStep(4);
  // Return in the theme tree moves on to step 5 and leaves the dialog open.
  EXPECT_TRUE(PressKey(assi.Tree(), Qt::Key_Return));
  EXPECT_EQ(assi.form.Step(), 5);
  EXPECT_TRUE(assi.form.isVisible());
  assi.MediaTree()->setCurrentItem(ItemOf(assi.MediaTree(), 3));
  // The keypad Enter in the media tree finishes with the tree's current node.
  EXPECT_TRUE(PressKey(assi.MediaTree(), Qt::Key_Enter));
  EXPECT_EQ(assi.form.result(), QDialog::Accepted);
  EXPECT_EQ(assi.form.Choice().mediaNode, 3);
}

TEST(FormAssi, CancelAndEscapeCloseWithoutAnything) {
  for (const bool escape : {false, true}) {
    Assi assi(TextTab("volcan"));
    assi.Show();
    if (escape)
      PressKey(&assi.form, Qt::Key_Escape);
    else
      assi.Click("Command2");
    // Both ways reject the dialog without asking a question or filling in a choice.
    EXPECT_EQ(assi.form.result(), QDialog::Rejected) << escape;
    EXPECT_FALSE(assi.form.isVisible()) << escape;
    EXPECT_TRUE(assi.questions.isEmpty()) << escape;
    EXPECT_TRUE(assi.form.Choice().word.isEmpty()) << escape;
  }
}

}  // namespace
}  // namespace app
