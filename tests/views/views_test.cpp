// The document views on the real main window, fed from the built sample.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "support/listeddrives.h"
#include "views/articleview.h"

namespace views {
namespace {

class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SaveSetting(settings, "InstallPath", std::string(SAMPLE_OUT) + "/data");
    ASSERT_TRUE(application.Main({"varelo99", "-nostart"}));
    application.MainWindow()->resize(800, 600);
    QApplication::processEvents();
  }
  void Show(std::int32_t ident) {
    application.dispatcher().CurrentDocument = application.documents().LoadDocumentByIdent(ident);
    application.dispatcher().ShowDocument();
    QApplication::processEvents();
  }
  QWidget* Control(const char* name) { return application.MainWindow()->Surface()->findChild<QWidget*>(name); }

  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  testsupport::ListedDrives drives{{std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}};
  app::Application application{settings, registry, drives};
};

TEST(HeadingTagCount, CountsOpeningAndClosingTagsInAnyCase) {
  EXPECT_EQ(HeadingTagCount("<U1+>a<U1-><u2+>b<u2->"), 4);
  EXPECT_EQ(HeadingTagCount("<UL> <BD+>U<BD-> <"), 1);
  EXPECT_EQ(HeadingTagCount(""), 0);
}

TEST_F(ViewsTest, LongArticlesGetAnOutlineAndShortOnesDoNot) {
  Show(1007);  // Révolution française: many headings
  auto* outline = static_cast<QTreeWidget*>(Control("Outline"));
  EXPECT_TRUE(outline->isVisible());
  EXPECT_GE(outline->topLevelItemCount(), 1);
  EXPECT_TRUE(Control("Container")->isVisible());
  const int withOutline = Control("Container")->x();
  Show(63863);  // Histoire: a heading, then bullets
  EXPECT_FALSE(outline->isVisible());
  EXPECT_LT(Control("Container")->x(), withOutline);
  EXPECT_EQ(static_cast<QLabel*>(Control("Headline"))->text().trimmed(), "Histoire");
}

TEST_F(ViewsTest, PicturesGetScrollBarsOnlyWhereTheyAreLarger) {
  Show(20003);  // a panorama larger than the view
  EXPECT_TRUE(Control("PicContainer")->isVisible());
  EXPECT_TRUE(Control("HScrollBar")->isVisible());
  EXPECT_TRUE(Control("wScrollBar")->isVisible());
  EXPECT_TRUE(Control("Bit")->isVisible());
  EXPECT_TRUE(Control("Container")->isVisible());  // the caption
  Show(20004);  // a small portrait
  EXPECT_FALSE(Control("HScrollBar")->isVisible());
  EXPECT_FALSE(Control("wScrollBar")->isVisible());
  EXPECT_FALSE(Control("Bit")->isVisible());
  Show(1001);
  EXPECT_FALSE(Control("PicContainer")->isVisible());
}

TEST_F(ViewsTest, SummaryDocumentsListTheirLinks) {
  Show(21003);
  auto* list = static_cast<QTreeWidget*>(Control("ContainerList"));
  ASSERT_EQ(list->topLevelItemCount(), 7);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Paris");
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 4004);
  EXPECT_FALSE(Control("ContainerArt")->isVisible());
}

TEST_F(ViewsTest, TypingSelectsAKeywordAndEnterOpensIt) {
  app::FormMain& main = *application.MainWindow();
  main.OpenSearchTool();
  auto* box = main.findChild<QLineEdit*>("SuchMich");
  box->setText("par");
  auto* list = main.findChild<app::KeywordListBox*>("Liste");
  const std::int32_t selected = list->List().Selection();
  ASSERT_GE(selected, 0);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 4004);  // Paris
  EXPECT_FALSE(main.IsSearchToolOpen());
  EXPECT_EQ(main.StatusPanel(1), "Tous les thèmes");
}

TEST_F(ViewsTest, ThemeAndMediaNodesNarrowTheList) {
  app::FormMain& main = *application.MainWindow();
  const QString all = main.StatusPanel(3);
  auto* tree = main.findChild<QTreeWidget*>("Tree");
  emit tree->itemClicked(tree->topLevelItem(1), 0);  // Histoire
  EXPECT_EQ(main.StatusPanel(1), "Histoire");
  EXPECT_LT(main.StatusPanel(3).split(' ').first().toInt(), all.split(' ').first().toInt());
  auto* media = main.findChild<QTreeWidget*>("mediaTree");
  emit media->itemClicked(media->topLevelItem(0)->child(1), 0);  // Images
  EXPECT_EQ(main.StatusPanel(2), "Images");
  EXPECT_EQ(main.StatusPanel(3), "Aucun document");  // no history picture in the sample
}

TEST_F(ViewsTest, TheTextTabListsTheSearchResultsAndTheThemeTabTheKeywords) {
  app::FormMain& main = *application.MainWindow();
  auto* tabs = main.findChild<QWidget*>("TabPanel");
  const QString keywords = main.StatusPanel(3);
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 2));  // "Texte": no search run yet
  EXPECT_EQ(main.StatusPanel(3), "Aucun document");
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 0));  // "Thème"
  EXPECT_EQ(main.StatusPanel(3), keywords);
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 3));  // "Historique"
  EXPECT_EQ(main.StatusPanel(1), "Historique");
}

}  // namespace
}  // namespace views
