// A reader at the real main window runs activities: a program of the disc
// that takes the window and gives it back, a poem for a name, the companion
// program that ends the viewer, and the about box with its rising credits.
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

#include "activities/activitydispatcher.h"
#include "app/forms/formmain.h"
#include "common/settings.h"
#include "e2e/reader.h"
#include "support/modal.h"

namespace e2e {
namespace {

constexpr std::int32_t kParis = 4004;
const QSize kWindow(1000, 860);

double Ink(const PanePicture& pane) { return pane.InkShare(0, pane.Height()); }

class ActivitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The disc's programs close by themselves after a second.
    qputenv("SAVORIA_DEMO_SECONDS", "1");
    ASSERT_TRUE(reader.Start(kWindow));
    reader.OpenByTypeAhead("paris");
    ASSERT_EQ(reader.CurrentIdent(), kParis);
  }
  void TearDown() override { qunsetenv("SAVORIA_DEMO_SECONDS"); }

  // A choice on a selection page of the poem leads to the next page.
  void Choose(int activity, std::int32_t page) {
    reader.App().activities().RunActivity(activity);
    Settle();
    EXPECT_EQ(reader.CurrentIdent(), page);
    EXPECT_EQ(reader.CurrentDocument().DocType, 10);
  }

  Reader reader;
};

TEST_F(ActivitiesTest, AProgramOfTheDiscRunsToItsEndAndTheArticleComesBack) {
  const double inkBefore = Ink(reader.Pane());
  bool disabledWhileRunning = false;
  QObject::connect(&reader.App().activities().runner(), &activities::ProgramRunner::Waiting,
                   [&] { disabledWhileRunning = !reader.Window().isEnabled(); });
  QElapsedTimer clock;
  clock.start();
  reader.App().activities().RunActivity(10);
  Settle();
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_GE(clock.elapsed(), 900) << "the program did not run";
  EXPECT_TRUE(reader.Window().isEnabled());
  EXPECT_EQ(reader.CurrentIdent(), kParis);
  EXPECT_DOUBLE_EQ(Ink(reader.Pane()), inkBefore);
}

// The article on the bicycle links to the gears program.
TEST_F(ActivitiesTest, AnActivityLinkOfAnArticleRunsItsProgramAndTheArticleComesBack) {
  reader.OpenByTypeAhead("bicyclette");
  ASSERT_EQ(reader.CurrentIdent(), 7001);
  const std::optional<QPoint> link = reader.Pane().LinkPixel();
  ASSERT_TRUE(link.has_value()) << "no link on the first screen";
  QElapsedTimer clock;
  clock.start();
  reader.ClickAt(*link);
  Settle();
  EXPECT_GE(clock.elapsed(), 900) << "no program ran";
  EXPECT_EQ(reader.CurrentIdent(), 7001);
  EXPECT_GT(Ink(reader.Pane()), 0.0);
}

TEST_F(ActivitiesTest, APoemIsMadeForANameAndShownAsAnArticle) {
  Choose(201, 61130);
  Choose(212, 61131);
  Choose(225, 61132);
  testsupport::WhenModalOpens([](QWidget* modal) {
    auto* input = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(input, nullptr);
    input->setTextValue("Anne");
    input->accept();
  });
  reader.App().activities().RunActivity(230);
  Settle();
  const store::DocumentRecord& poem = reader.App().dispatcher().CurrentDocument;
  EXPECT_EQ(poem.DocType, 1);
  EXPECT_EQ(poem.Title.substr(0, 8), "F\xfcr Anne");
  EXPECT_EQ(poem.Body.substr(0, 5), "<EM+>");
  for (const char* word : {"Anne", "grauen", "Herbst", "windiger"})
    EXPECT_NE(poem.Body.find(word), std::string::npos) << word << "\n" << poem.Body;
  EXPECT_GT(Ink(reader.Pane()), 0.0) << "the poem is not drawn";
}

TEST_F(ActivitiesTest, ZenvoEndsTheViewerAndItsSettingsAreSaved) {
  reader.ChooseMenu("menuFontLarge");
  testsupport::WhenModalOpens(
      [](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  reader.App().activities().RunActivity(7);
  Settle();
  EXPECT_FALSE(reader.Window().isVisible());
  EXPECT_EQ(common::GetSetting(reader.Settings(), "FontSize"), " 14");
  EXPECT_EQ(common::GetSetting(reader.Settings(), "LastIdent"), " 4004");
}

TEST_F(ActivitiesTest, TheAboutBoxRaisesItsCreditsAfterAPause) {
  QImage first, later;
  int top = 0;
  testsupport::WhenModalOpens([&](QWidget* box) {
    EXPECT_EQ(box->windowTitle(), "A propos de Savoria 1999");
    auto* info = box->findChild<QLabel*>("Info");
    EXPECT_GT(info->height(), box->findChild<QWidget*>("Box")->height()) << "no credits picture";
    first = box->findChild<QWidget*>("Box")->grab().toImage();
    QTest::qWait(6500);  // five seconds of pause, then a pixel every tenth of a second
    later = box->findChild<QWidget*>("Box")->grab().toImage();
    top = info->y();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  reader.ChooseMenu("menuHelpAbout");
  Settle();
  EXPECT_LT(top, -5);
  EXPECT_GT(top, -20);
  EXPECT_NE(first, later);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace e2e
