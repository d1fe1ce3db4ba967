// The sample's 3D models in the real viewer, on the real media engine: the
// slider and the buttons turn the model, the hot spots follow it.
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "media/videowindow.h"
#include "store/documentstore.h"
#include "views/modelbody.h"

namespace e2e {
namespace {

// Each test starts from the 3D view opened through its menu, on document 48697, with the video
// shown and a first frame drawn.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without the sample's molecule model each test is skipped rather than failed.
    if (!std::filesystem::exists(std::string(SAMPLE_OUT) + "/cd1/media/3dm/molecule.3dm"))
      GTEST_SKIP() << "the sample's models were not built";
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
    reader.ChooseMenu("menuView3D");
    Settle();
    ASSERT_EQ(reader.CurrentIdent(), 48697);
    ASSERT_TRUE(Video().isVisible());
    // With no earlier frame given, any non-null picture counts as the first frame.
    ASSERT_TRUE(WaitForFrame());
  }

  template <typename W = QWidget>
  W& Control(const char* name) const {
    // findChild's result is dereferenced unchecked, so a missing name crashes the test.
    return *reader.Window().Surface()->findChild<W*>(name);
  }
  media::VideoWindow& Video() const { return Control<media::VideoWindow>("AviContainer"); }
  QSlider& Rotator() const { return Control<QSlider>("Rotator"); }
  // Waits until the window shows a frame other than `before`.
  bool WaitForFrame(const QImage& before = {}) const {
    // The null check keeps an empty picture from passing as a new frame; waits at most three
    // seconds.
    return QTest::qWaitFor([&] { return !Video().Picture().isNull() && Video().Picture() != before; }, 3000);
  }

  Reader reader;
};

TEST_F(ModelTest, TheSliderTurnsTheModelToAnotherFrameAndBack) {
  const QImage front = Video().Picture();
  reader.Window().grab().save("/tmp/e2e-model-front.png");
  // Dragged by the mouse, a quarter of the way: the frame changes as it goes.
  const QPoint from(6, Rotator().height() / 2);
  QTest::mousePress(&Rotator(), Qt::LeftButton, Qt::NoModifier, from);
  // A single move to a quarter of the width, then release there.
  QTest::mouseMove(&Rotator(), QPoint(Rotator().width() / 4, from.y()));
  QTest::mouseRelease(&Rotator(), Qt::LeftButton, Qt::NoModifier, QPoint(Rotator().width() / 4, from.y()));
  ASSERT_GT(Rotator().value(), 0);
  ASSERT_TRUE(WaitForFrame(front));
  reader.Window().grab().save("/tmp/e2e-model-turned.png");
  // Home by the keyboard: the very first frame again.
  Rotator().setFocus();
  QTest::keyClick(&Rotator(), Qt::Key_Home);
  EXPECT_EQ(Rotator().value(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Video().Picture() == front; }, 3000));
}

TEST_F(ModelTest, FourQuarterTurnsComeBackToTheSameFrame) {
  const QImage front = Video().Picture();
  auto& right = Control<QToolButton>("TurnRight");
  QTest::mouseClick(&right, Qt::LeftButton);
  // One click turns the slider to 9, and four clicks in all bring it back to 0; the values in
  // between are not checked.
  EXPECT_EQ(Rotator().value(), 9);
  ASSERT_TRUE(WaitForFrame(front));
  for (int k = 0; k < 3; ++k) QTest::mouseClick(&right, Qt::LeftButton);
  EXPECT_EQ(Rotator().value(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Video().Picture() == front; }, 3000));
}

TEST_F(ModelTest, TheCarbonAtomsSpotFollowsTheModelAndOpensItsArticle) {
  // Set directly rather than dragged, so the frame index matches the one read from the spot data.
  Rotator().setValue(12);
  Settle();
  // Reads the model document straight from the data store and takes the first spot's rectangle for
  // frame 12.
  const store::DocumentRecord model =
      store::DocumentStore(std::string(SAMPLE_OUT) + "/data/").LoadDocumentByIdent(48697);
  const views::ModelRect r = views::ReadModelSpots(model.Body)[0].frames[12];
  // Centre of that rectangle, shifted by the top-left of the video's contents area.
  const QPoint inside = Video().contentsRect().topLeft() + QPoint((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  QTest::mouseMove(&Video(), inside);
  Settle();
  EXPECT_EQ(Video().toolTip(), "Cliquez ici...");
  // A right click on the spot must open the pop3d menu; its default action must open article 3006
  // and hide the video.
  QTest::mouseClick(&Video(), Qt::RightButton, Qt::NoModifier, inside);
  Settle();
  auto* menu = reader.Window().Surface()->findChild<QMenu*>("pop3d");
  ASSERT_TRUE(menu && menu->isVisible());
  menu->defaultAction()->trigger();
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), 3006);
  EXPECT_FALSE(Video().isVisible());
}

}  // namespace
}  // namespace e2e
