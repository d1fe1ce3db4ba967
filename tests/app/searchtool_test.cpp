// The full-text search, the assistant and the quick search on the real main
// window, over the built sample.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/toolkitpanel.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "support/listeddrives.h"
#include "support/modal.h"

namespace app {
namespace {

using testsupport::WhenModalOpens;

// Closes every message box that opens and keeps its text.
class MessageCatcher : public QObject {
 public:
  MessageCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text());
        box->accept();
      }
    });
    timer_.start(10);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

class SearchToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SaveSetting(settings, "InstallPath", std::string(SAMPLE_OUT) + "/data");
    ASSERT_TRUE(application.Main({"varelo99", "-nostart"}));
    main().resize(800, 600);
    QApplication::processEvents();
  }
  FormMain& main() { return *application.MainWindow(); }
  template <typename W = QWidget>
  W* Find(const char* name) {
    return main().findChild<W*>(name);
  }
  void ClickTab(int index) { QMetaObject::invokeMethod(Find("TabPanel"), "TabClicked", Q_ARG(int, index)); }
  int ResultCount() const { return std::max(0, application.searchTool().ResultEnd - 1); }
  void Key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
  }
  // Red pixels of the article, where search hits are drawn.
  int RedPixels() {
    const QImage shot = Find("Out")->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      }
    return red;
  }

  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  testsupport::ListedDrives drives{{std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}};
  Application application{settings, registry, drives};
};

TEST_F(SearchToolTest, TheTextTabSearchesListsAndMarksTheWordsInRed) {
  main().OpenSearchTool();
  ClickTab(2);
  auto* text = Find<QLineEdit>("ftrText");
  auto* hint = Find<QLabel>("ftrAnleitung");
  auto* progress = Find<QProgressBar>("ftrProgress");
  EXPECT_TRUE(Find("FtrPanel")->isVisible());
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(hint->text().startsWith("Veuillez indiquer, en les séparant"));
  text->setText("grotte, Lascaux");
  EXPECT_TRUE(hint->text().startsWith("Cliquez sur le bouton Rechercher"));

  std::vector<int> steps;
  QObject::connect(progress, &QProgressBar::valueChanged, [&steps](int v) { steps.push_back(v); });
  Key(text, Qt::Key_Return);  // Enter in the box starts the search
  EXPECT_EQ(steps, (std::vector<int>{0, 50, 100, 200, 300, 400}));
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(Find("goFTR")->isVisible());
  EXPECT_TRUE(hint->text().startsWith("Sélectionnez une entrée"));
  EXPECT_EQ(application.searchTool().ListMode, 2);
  ASSERT_GE(ResultCount(), 1);
  EXPECT_EQ(main().StatusPanel(3).split(' ').first().toInt(), ResultCount());

  // Open "Lascaux" from the list: its search words stand out in red.
  auto& list = Find<KeywordListBox>("Liste")->List();
  std::int32_t lascaux = -1;
  for (std::int32_t item = list.Start(); item < list.End(); ++item)
    if (application.searchTool().ResultList[static_cast<std::size_t>(item)] == 91) lascaux = item;
  ASSERT_NE(lascaux, -1);
  list.Select(lascaux);
  Key(Find("SuchMich"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 1001);  // Lascaux
  EXPECT_GT(RedPixels(), 50);

  // Back in keyword mode the same article has no red.
  main().OpenSearchTool();
  ClickTab(0);
  application.dispatcher().ShowDocument();
  QApplication::processEvents();
  EXPECT_EQ(RedPixels(), 0);
}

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
  EXPECT_EQ(Find<QLineEdit>("ftrText")->text(), "grotte,lascaux");
  EXPECT_EQ(Find<QComboBox>("ftrMode")->currentIndex(), 0);
  EXPECT_GE(ResultCount(), 1);
  EXPECT_EQ(application.searchTool().ListMode, 2);
}

TEST_F(SearchToolTest, TheAssistantsKeywordMethodTypesIntoTheSearchBox) {
  Find<QLineEdit>("ftrText")->setText("inchangé");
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
  Key(Find("Outline"), Qt::Key_L, "l");
  EXPECT_TRUE(main().IsSearchToolOpen());
  EXPECT_EQ(main().ToolKit()->CurrentTab(), 3);
  EXPECT_EQ(application.searchTool().ThemeIndex, 1);
  EXPECT_GE(ResultCount(), 2);
}

}  // namespace
}  // namespace app
