// The document views on the real main window, fed from the built sample.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <optional>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/forms/formmain.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/sidebarwidget.h"
#include "common/settings.h"
#include "platform/memorysettings.h"
#include "support/listeddrives.h"
#include "support/pixels.h"
#include "support/modal.h"
#include "views/articleview.h"

namespace views {
namespace {

using testsupport::FindPixel;

// Each test starts the real application on the built sample data, using in-memory settings and
// registry. The two listed drives stand for the sample's CD folders.
class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SaveSetting(settings, "InstallPath", std::string(SAMPLE_OUT) + "/data");
    // The data path must be saved in the settings before Main runs. "-nostart" is passed along
    // with the program name.
    ASSERT_TRUE(application.Main({"varelo99", "-nostart"}));
    application.MainWindow()->resize(800, 600);
    QApplication::processEvents();
  }
  // Each Show sets the dispatcher's current document, shows it and then runs pending events, so
  // widgets are laid out before the checks.
  void Show(std::int32_t ident) {
    application.dispatcher().CurrentDocument = application.documents().LoadDocumentByIdent(ident);
    application.dispatcher().ShowDocument();
    QApplication::processEvents();
  }
  void Show(store::DocumentRecord document) {
    application.dispatcher().CurrentDocument = std::move(document);
    application.dispatcher().ShowDocument();
    QApplication::processEvents();
  }
  // The control is looked up by object name under the main window's surface. Qt returns null when
  // no such child exists.
  QWidget* Control(const char* name) { return application.MainWindow()->Surface()->findChild<QWidget*>(name); }
  // The first screen of the article as it is drawn.
  QImage Drawn() {
    // The Out widget is grabbed only over the Container's size, so the image holds the visible
    // first screen rather than the whole text.
    QWidget* container = Control("Container");
    return Control("Out")->grab(QRect(QPoint(0, 0), container->size())).toImage();
  }
  void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    // Move events carry no button. Presses and releases use the left button both as the acting
    // button and in the held-buttons set.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  testsupport::ListedDrives drives{{std::string(SAMPLE_OUT) + "/cd1", std::string(SAMPLE_OUT) + "/cd2"}};
  app::Application application{settings, registry, drives};
};

// Tags are counted without regard to case. In the second string only one tag counts, and empty
// text counts 0.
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
  // The container's x with the outline shown is the reference. Without an outline, the text moves
  // further left.
  const int withOutline = Control("Container")->x();
  Show(63863);  // Histoire: a heading, then bullets
  EXPECT_FALSE(outline->isVisible());
  EXPECT_LT(Control("Container")->x(), withOutline);
  EXPECT_EQ(static_cast<QLabel*>(Control("Headline"))->text().trimmed(), "Histoire");
}

// The box bounds are inclusive, and every pixel must be pure white.
bool Blank(const QImage& image, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// A click follows the link under the button at once: after a jump, a step or
// a resize the pointer has not moved, and the click must still work.
TEST_F(ViewsTest, AClickFollowsTheLinkUnderItWithoutAMoveFirst) {
  // The sound hook records every UI sound, so the test can require exactly one click.
  std::vector<int> sounds;
  application.MainWindow()->SetUiSound([&sounds](int sound) { sounds.push_back(sound); });
  Show(4004);  // Paris, with links to other articles
  // The link is found by its drawn colour, pure-ish blue 0,0,192. The test stops if no pixel of
  // that colour is on screen.
  const auto link = FindPixel(Drawn(), qRgb(0, 0, 192));
  ASSERT_TRUE(link) << "no link drawn";
  // Press and release are sent at the same spot with no move before them. This is the case the
  // comment above requires to work.
  Mouse(Control("Out"), QEvent::MouseButtonPress, *link);
  Mouse(Control("Out"), QEvent::MouseButtonRelease, *link);
  QApplication::processEvents();
  EXPECT_NE(application.dispatcher().CurrentDocument.Ident, 4004);
  EXPECT_EQ(sounds, std::vector<int>{app::kUiSoundClick});
}

TEST_F(ViewsTest, ThePointerOverTheTextPutsOutTheSidebarsLight) {
  Show(4004);
  auto* sidebar = application.MainWindow()->Sidebar();
  const QImage drawn = sidebar->grab().toImage();
  // The caption is found in the sidebar's own image by its blue 0,0,255. Hovering it must light a
  // highlight.
  const auto caption = FindPixel(sidebar->Image(), qRgb(0, 0, 255));
  ASSERT_TRUE(caption);
  Mouse(sidebar, QEvent::MouseMove, *caption);
  ASSERT_NE(sidebar->sidebar().Highlight(), -1);
  // Moving over the text widget clears the highlight. The same must hold over the container near
  // its right edge, past the text.
  Mouse(Control("Out"), QEvent::MouseMove, QPoint(3, 3));
  EXPECT_EQ(sidebar->sidebar().Highlight(), -1);
  Mouse(sidebar, QEvent::MouseMove, *caption);
  ASSERT_NE(sidebar->sidebar().Highlight(), -1);
  Mouse(Control("Container"), QEvent::MouseMove, QPoint(Control("Container")->width() - 2, 1));
  EXPECT_EQ(sidebar->sidebar().Highlight(), -1);
  // The final grab must equal the one taken before hovering, so clearing the highlight leaves no
  // trace drawn.
  EXPECT_EQ(sidebar->grab().toImage(), drawn);
}

// Pictures inside a text are the small ones: the full-size portrait would
// reach far to the right of where the text begins.
TEST_F(ViewsTest, PicturesInATextAreTheSmallOnes) {
  Show(2001);  // Victor Hugo, his portrait at the start of the text
  const QImage drawn = Drawn();
  EXPECT_FALSE(Blank(drawn, QRect(10, 40, 60, 60)));  // the small portrait, below the title
  // The area to the right of the small portrait stays white; a full-size picture would cover it.
  EXPECT_TRUE(Blank(drawn, QRect(115, 40, 100, 60)));
}

// Markup faults are shown once the text stands. Resizing the window while a
// message is open lays the same text out again; that must neither crash nor
// show the faults twice.
TEST_F(ViewsTest, FaultMessagesComeAfterTheLayoutAndSurviveAResize) {
  store::DocumentRecord faulty = application.documents().LoadDocumentByIdent(4004);
  // Two faulty links are prefixed to a real body. This yields two messages, in the order checked
  // below.
  faulty.Body = "Avant <ART:4004 sans arobase> pendant <ART:4004@> après " + faulty.Body;
  QStringList texts;
  // The handler answers each message box. After the first one, it resizes the window and registers
  // itself again so that the second message is also caught.
  std::function<void(QWidget*)> answer = [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_TRUE(box);
    texts << box->text();
    // The window is resized to 900 wide during the first message and to 760 during the second.
    // Each resize lays the text out anew while a box is open.
    application.MainWindow()->resize(texts.size() == 1 ? 900 : 760, 640);
    QApplication::processEvents();
    if (texts.size() == 1) testsupport::WhenModalOpens(answer);
    box->accept();
  };
  testsupport::WhenModalOpens(answer);
  Show(faulty);
  QApplication::processEvents();
  // Exactly two messages appear in this order, so the resizes did not repeat them.
  EXPECT_EQ(texts, QStringList({"'@' incorrect", "Lien incorrect"}));
  // The body is left untouched, and the top band of the text is drawn.
  EXPECT_EQ(application.dispatcher().CurrentDocument.Body, faulty.Body);
  EXPECT_FALSE(Blank(Drawn(), QRect(0, 0, Control("Container")->width() - 20, 40)));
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
  // The signal is emitted directly, standing in for a double-click. The first entry opens Paris.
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
  // Typing "par" alone must select some keyword before Enter is sent to the box.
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
  // The first word of panel 3 is read as the document count, which must drop once the theme is
  // chosen.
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
  // TabClicked is invoked by name through Qt's meta-object system. Index 2 is the text tab, 0 the
  // theme tab and 3 the history tab.
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 2));  // "Texte": no search run yet
  EXPECT_EQ(main.StatusPanel(3), "Aucun document");
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 0));  // "Thème"
  EXPECT_EQ(main.StatusPanel(3), keywords);
  QMetaObject::invokeMethod(tabs, "TabClicked", Q_ARG(int, 3));  // "Historique"
  EXPECT_EQ(main.StatusPanel(1), "Historique");
}

}  // namespace
}  // namespace views

namespace views {
namespace {

// This builds an itinerary page with a fixed title and ident around the given body. The body is a
// colon-separated list whose "lnk" field gives a rectangle, a target ident and two more fields.
store::DocumentRecord Page(std::string body) {
  store::DocumentRecord page;
  page.Ident = 99999;
  page.DocType = store::kItinerary;
  page.Title = "Essai";
  page.Body = std::move(body);
  return page;
}

TEST_F(ViewsTest, PageWithoutPictureIsRefused) {
  QString text;
  testsupport::WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->accept();
  });
  // The body has no "bmp" picture field, so the page is refused with the data-access message and
  // never shown.
  Show(Page("snd:sil:lnk:10,10,100,100,4005,sil,sil"));
  QApplication::processEvents();
  EXPECT_EQ(text, "Erreur d'accès aux données. Vérifiez la présence du CD-ROM.");
  EXPECT_FALSE(Control("HyperOut")->isVisible());
}

// A named picture that does not exist still shows the page. Its link rectangle 10,10..100,100
// stays active, so a click at 50,50 opens 4005.
TEST_F(ViewsTest, PageWithMissingPictureKeepsItsSpots) {
  Show(Page("bmp:absente:lnk:10,10,100,100,4005,sil,sil"));
  QWidget* page = Control("HyperOut");
  ASSERT_TRUE(page->isVisible());
  EXPECT_FALSE(Control("Container")->isVisible());
  Mouse(page, QEvent::MouseMove, QPoint(50, 50));
  Mouse(page, QEvent::MouseButtonPress, QPoint(50, 50));
  Mouse(page, QEvent::MouseButtonRelease, QPoint(50, 50));
  QApplication::processEvents();
  EXPECT_EQ(application.dispatcher().CurrentDocument.Ident, 4005);
  EXPECT_FALSE(page->isVisible()) << "an article took the page's place";
}

// The page is 611 × 386 and ends at or before the sidebar. At 640 × 480 the sidebar is hidden and
// the page is centred in the whole surface width.
TEST_F(ViewsTest, PageCentresLeftOfTheSidebarOrInTheWholeWidth) {
  Show(60019);
  QWidget* page = Control("HyperOut");
  ASSERT_TRUE(page->isVisible());
  EXPECT_EQ(page->size(), QSize(611, 386));
  EXPECT_LE(page->geometry().right(), Control("Sidebar")->x());
  EXPECT_TRUE(Control("Sidebar")->isVisible());
  application.MainWindow()->resize(640, 480);
  QApplication::processEvents();
  EXPECT_FALSE(Control("Sidebar")->isVisible()) << "too narrow for the page beside the sidebar";
  EXPECT_EQ(page->x(), (application.MainWindow()->Surface()->width() - 611) / 2);
}

}  // namespace
}  // namespace views
