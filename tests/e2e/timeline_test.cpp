// The sample's timeline in the real viewer: opened from the menu, moved with
// the slider and the buttons by mouse and keys, an event opening its article.
#include <QLabel>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "media/dbipicture.h"
#include "store/timelinefile.h"

namespace e2e {
namespace {

const std::string kBitmaps = std::string(SAMPLE_OUT) + "/cd1/media/bmp/";

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(reader.Start(QSize(900, 660)));
    reader.ChooseMenu("menuViewTimelines");
    Settle();
    ASSERT_EQ(reader.CurrentIdent(), 74743);
    ASSERT_TRUE(Strip().isVisible());
  }

  template <typename W = QWidget>
  W& Control(const char* name) const {
    return *reader.Window().Surface()->findChild<W*>(name);
  }
  QLabel& Strip() const { return Control<QLabel>("Timelineout"); }
  QSlider& Slider() const { return Control<QSlider>("TimeSlide"); }
  // What the window shows, and the page pictures it is made of.
  QImage Shown() const { return Strip().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QImage Page(int page) {
    return media::ReadPictureFile(kBitmaps + QString("tml_%1.dbi").arg(page, 2, 10, QChar('0')).toStdString())
        .convertToFormat(QImage::Format_RGB32);
  }
  void ClickButton(const char* name) {
    QTest::mouseClick(&Control(name), Qt::LeftButton);
    Settle();
  }
  QRect Thumb() const {
    QStyleOptionSlider option;
    option.initFrom(&Slider());
    option.orientation = Qt::Horizontal;
    option.minimum = Slider().minimum();
    option.maximum = Slider().maximum();
    option.sliderPosition = option.sliderValue = Slider().value();
    return Slider().style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &Slider());
  }

  Reader reader;
};

TEST_F(TimelineTest, OpensOnTheFirstPageWithTheNextPagesFirstColumnAtTheRight) {
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), QSize(611, 350));
  EXPECT_EQ(shown.copy(0, 0, 610, 350), Page(0));
  EXPECT_EQ(shown.copy(610, 0, 1, 350), Page(1).copy(0, 0, 1, 350));
  reader.Window().grab().save("/tmp/e2e-timeline-window.png");
}

TEST_F(TimelineTest, TheSliderDraggedToTheEndShowsTheLastPageAndTheKeysComeBack) {
  const QRect thumb = Thumb();
  QTest::mousePress(&Slider(), Qt::LeftButton, Qt::NoModifier, thumb.center());
  QTest::mouseMove(&Slider(), QPoint(Slider().width() / 2, thumb.center().y()));
  Settle();
  // While the thumb is held the strip stays where it was.
  EXPECT_EQ(Shown().copy(0, 0, 610, 350), Page(0));
  QTest::mouseMove(&Slider(), QPoint(Slider().width() + 40, thumb.center().y()));
  QTest::mouseRelease(&Slider(), Qt::LeftButton, Qt::NoModifier, QPoint(Slider().width() + 40, thumb.center().y()));
  Settle();
  const QImage last = Shown();
  EXPECT_EQ(last.copy(1, 0, 610, 350), Page(14));
  EXPECT_EQ(last.copy(0, 0, 1, 350), Page(13).copy(609, 0, 1, 350));
  last.save("/tmp/e2e-timeline-last.png");

  QTest::keyClick(&Slider(), Qt::Key_Home);
  Settle();
  EXPECT_EQ(Shown().copy(0, 0, 610, 350), Page(0));
}

// The slider is drawn from "veltime": its track everywhere but for the
// thumb's 38 columns, which show the lower row where the position puts them.
TEST_F(TimelineTest, TheSliderShowsTheTrackWithTheThumbAtThePosition) {
  const QImage veltime = media::ReadPictureFile(kBitmaps + "veltime.dbi").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(veltime.size(), QSize(560, 60));
  for (const int thumb : {0, 280}) {
    const QImage drawn = Slider().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.copy(thumb, 0, 38, 30), veltime.copy(thumb, 30, 38, 30)) << thumb;
    EXPECT_EQ(drawn.copy(0, 0, thumb, 30), veltime.copy(0, 0, thumb, 30)) << thumb;
    EXPECT_EQ(drawn.copy(thumb + 38, 0, 522 - thumb, 30), veltime.copy(thumb + 38, 0, 522 - thumb, 30)) << thumb;
    for (int k = 0; k < 15; ++k) ClickButton("TimeRight");  // 4575, half the strip
  }
  Slider().grab().save("/tmp/e2e-timeline-slider.png");
}

TEST_F(TimelineTest, TheButtonsWalkToTheLastPageWhereAnEventOpensItsArticle) {
  for (int k = 0; k < 30; ++k) ClickButton("TimeRight");
  EXPECT_EQ(Shown().copy(1, 0, 610, 350), Page(14));
  // The year 2000's card, where the file says it is: page 14 starts at column 1.
  const store::TimelineFile file(std::string(SAMPLE_OUT) + "/data/");
  const store::TimelinePageEvents events = file.ReadPage(14);
  const auto card = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.Ident == 8002; });
  ASSERT_NE(card, events.end());
  const QPoint at(1 + (card->Left + card->Right) / 2, (card->Top + card->Bottom) / 2);
  QTest::mouseMove(&Strip(), at);
  Settle();
  EXPECT_EQ(Strip().toolTip(), QString::fromUtf8("Le passage à l'an 2000"));
  QTest::mouseClick(&Strip(), Qt::LeftButton, Qt::NoModifier, at);
  Settle();
  EXPECT_EQ(reader.CurrentIdent(), 8002);
  EXPECT_FALSE(Strip().isVisible());
  // And back to the strip through the menu: it opens on its first page again.
  reader.ChooseMenu("menuViewTimelines");
  Settle();
  EXPECT_EQ(Shown().copy(0, 0, 610, 350), Page(0));
  ClickButton("TimeLeft");
  EXPECT_EQ(Shown().copy(0, 0, 610, 350), Page(0));
}

}  // namespace
}  // namespace e2e
