// The timeline strip: its arithmetic, and the view driven on the main window.
#include <QLabel>
#include <QTest>

#include "store/timelinefile.h"
#include "support/tempfolder.h"
#include "views/mediafixture.h"
#include "views/timelinestrip.h"
#include "views/timelineview.h"

namespace views {
namespace {

// Each body is read as a one-based page number and opens at 610 times one less, kept within
// 0..8539. For example "3" gives 2 × 610 = 1220, and " 14" gives 13 × 610 = 7930. "15" would give
// 8540, so it stops at the last position, 8539. The cases "2x" and " 14" show that leading blanks
// are skipped and trailing junk after the digits is ignored. Empty, letters, zero and negatives
// all land on 0.
TEST(TimelineStrip, BodiesOpenAtTheirPageAndNonsenseAtTheFirst) {
  const std::pair<const char*, int> cases[] = {
      {"1", 0},    {"3", 1220}, {" 14", 7930}, {"15", 8539}, {"99", 8539}, {"0", 0},
      {"", 0},     {"abc", 0},  {"-2", 0},     {"2x", 610},  {"99999999999999", 8539}};
  // The body is streamed with each failure so that the failing case can be identified.
  for (const auto& [body, pos] : cases) EXPECT_EQ(TimelineStartPos(body), pos) << body;
}

// A button step is half a page, 305 columns, clamped to 0..8539: 8400 + 305 stops at 8539, and 100
// − 305 stops at 0.
TEST(TimelineStrip, ButtonsMoveHalfAPageAndStopAtBothEnds) {
  EXPECT_EQ(TimelineStepRight(8400), 8539);
  EXPECT_EQ(TimelineStepRight(8539), 8539);
  EXPECT_EQ(TimelineStepRight(0), 305);
  EXPECT_EQ(TimelineStepLeft(100), 0);
  EXPECT_EQ(TimelineStepLeft(0), 0);
  EXPECT_EQ(TimelineStepLeft(8539), 8234);
  // The page is the position divided by 610 and truncated, so 609 is still page 0. The last
  // position, 8539, is on page 13, not 14.
  EXPECT_EQ(TimelinePage(609), 0);
  EXPECT_EQ(TimelinePage(610), 1);
  EXPECT_EQ(TimelinePage(8539), 13);
}

// The pointer's x less 16 pixels, scaled from the slider's 560 pixels to the
// strip's 9150, kept on the strip; the thumb's left edge scales back.
TEST(TimelineStrip, TheSliderMapsPointerAndThumbToTheStrip) {
  // Worked case: 296 − 16 = 280, and 280 × 9150 / 560 = 4575, the middle of the strip. At 539 the
  // result would be 8545, so it is clamped to 8539. Every x left of 16 gives 0.
  const std::pair<int, int> pointer[] = {{16, 0}, {0, 0}, {-50, 0}, {17, 16}, {296, 4575}, {538, 8529}, {539, 8539},
                                         {576, 8539}, {2000, 8539}};
  for (const auto& [x, pos] : pointer) EXPECT_EQ(TimelineSliderPos(x), pos) << x;
  // The thumb rounds to the nearest pixel rather than truncating. 9 × 560 / 9150 ≈ 0.55 gives 1,
  // while 8 gives 0. 8539 gives about 522.6, which becomes 523.
  const std::pair<int, int> thumb[] = {{0, 0}, {8, 0}, {9, 1}, {4575, 280}, {8539, 523}};
  for (const auto& [pos, left] : thumb) EXPECT_EQ(TimelineThumbLeft(pos), left) << pos;
}

// The page in the result is relative: 0 is the displayed page and 1 is the next one. The column is
// the offset within that page.
TEST(TimelineStrip, WindowColumnsFallOnTheDisplayedOrTheNextPage) {
  struct Case {
    int pos, x;
    int page, pageX;
  };
  // Worked case: at pos 609 the window's column 1 is strip column 610, which is the next page's
  // column 0. At pos 8539, x 610 reaches strip column 9149, which is the next page's column 609.
  const Case cases[] = {
      {0, 0, 0, 0},     {0, 609, 0, 609}, {0, 610, 1, 0},  // the next page's first column at the right
      {609, 0, 0, 609}, {609, 1, 1, 0},   {609, 610, 1, 609},
      {610, 0, 0, 0},   {8539, 0, 0, 609}, {8539, 610, 1, 609},
  };
  for (const Case& c : cases) {
    // The y coordinate is passed through unchanged; only x is split between the two pages.
    const TimelinePoint at = TimelinePointAt(c.pos, c.x, 7);
    EXPECT_EQ(at.page, c.page) << c.pos << " " << c.x;
    EXPECT_EQ(at.x, c.pageX) << c.pos << " " << c.x;
    EXPECT_EQ(at.y, 7);
  }
}

// A point hits a rectangle only when it lies strictly inside it, on all four sides. When
// rectangles overlap, the higher index wins. Record 3 spans 100..300 × 100..200 and record 7 spans
// 150..200 × 120..160. The point 160,130 therefore gives 7, while 150,130 sits on record 7's left
// edge and gives 3.
TEST(TimelineStrip, TheLastRectangleStrictlyAroundThePointWins) {
  store::TimelinePageEvents events{};
  events[3] = {"grand", 100, 100, 300, 200, 1};
  events[7] = {"petit", 150, 120, 200, 160, 2};
  const std::tuple<int, int, int> cases[] = {
      {160, 130, 7},  {120, 110, 3}, {250, 150, 3},                                  // overlap: the later one
      {100, 150, -1}, {300, 150, -1}, {150, 100, -1}, {150, 200, -1}, {150, 130, 3},  // edges are outside
      {10, 10, -1},
  };
  for (const auto& [x, y, index] : cases) EXPECT_EQ(TimelineEventAt(events, x, y), index) << x << "," << y;
  // Empty records are rectangles of nothing.
  EXPECT_EQ(TimelineEventAt(store::TimelinePageEvents{}, 0, 0), -1);
}

// The fixture writes a timeline file into a temporary folder before each test. It places
// "Fondation de Rome" in slot 4 of page 2, "Charlemagne" at the start of page 3 and "Naissance du
// Web" at the start of page 14, the last page.
class TimelineViewTest : public MediaViewsTest {
 protected:
  TimelineViewTest() {
    std::vector<store::TimelineEvent> events(store::kTimelinePages * store::kEventsPerPage);
    events[2 * 50 + 4] = {"Fondation de Rome", 20, 40, 120, 90, 1002};
    events[14 * 50] = {"Naissance du Web", 500, 40, 600, 90, 8009};
    events[3 * 50] = {"Charlemagne", 0, 40, 90, 90, 1003};
    // The file must be written before it is reopened. The view then reads the fixture's events
    // through the timeline member.
    store::WriteTimelineFile(data.slash(), events);
    timeline = store::TimelineFile(data.slash());
  }
  QLabel& Strip() const { return Control<QLabel>("Timelineout"); }
  void Open(const std::string& body) { view.Enter(Document(store::kTimeline, "", body)); }
  // This counts how many times the looping sound of a page has been started. The sound's name is
  // "tml_" followed by the zero-based page index in two digits, so page 2 becomes "tml_02".
  int SoundLoops(const std::string& page) const {
    return static_cast<int>(std::count(sounds.calls.begin(), sounds.calls.end(), "PlayEffectLoop " + page));
  }
  // A move event carries no button, so it exercises hover only: tooltip and cursor, never opening
  // a document.
  void Hover(QPoint at) { Mouse(Strip(), QEvent::MouseMove, at); }

  testsupport::TempFolder data{"tml"};
  TimelineView view{context};
};

// Body "3" opens page 2 at position 1220, so its loop, tml_02, starts once. The strip shows 611
// columns, which is why the last position is 9150 − 611 = 8539.
TEST_F(TimelineViewTest, OpensAtTheBodysPageWithItsSoundAndTheFourControls) {
  Open("3");
  EXPECT_EQ(view.TimelinePos(), 1220);
  EXPECT_EQ(SoundLoops("tml_02"), 1);
  for (const char* name : {"Timelineout", "TimeSlide", "TimeLeft", "TimeRight"})
    EXPECT_TRUE(Control(name)->isVisible()) << name;
  EXPECT_EQ(Strip().size(), QSize(611, 350));
  EXPECT_EQ(Control<QSlider>("TimeSlide").value(), 1220);
  EXPECT_TRUE(Strip().isEnabled());

  // Leaving stops every sound and hides all four controls.
  view.Leave();
  EXPECT_EQ(sounds.calls.back(), "StopAllSounds");
  for (const char* name : {"Timelineout", "TimeSlide", "TimeLeft", "TimeRight"})
    EXPECT_FALSE(Control(name)->isVisible()) << name;
  // Back on the same page: the buffers were let go, so its sound starts again.
  Open("3");
  // A second start shows that leaving resets the current page. Otherwise, reopening the same page
  // would not replay its sound.
  EXPECT_EQ(SoundLoops("tml_02"), 2);
}

// Forty half-page clicks go far past the end. Only the first move onto page 13 counts as a page
// change, so tml_13 plays exactly once.
TEST_F(TimelineViewTest, TheRightButtonReachesTheLastPageAndStaysThere) {
  Open("0");
  EXPECT_EQ(view.TimelinePos(), 0);
  auto& right = Control<QToolButton>("TimeRight");
  for (int k = 0; k < 40; ++k) QTest::mouseClick(&right, Qt::LeftButton);
  EXPECT_EQ(view.TimelinePos(), 8539);
  EXPECT_EQ(SoundLoops("tml_13"), 1);  // one page change, one sound, however many clicks
  EXPECT_EQ(Control<QSlider>("TimeSlide").value(), 8539);
  EXPECT_EQ(Control<QLabel>("Headline").text(), " Chronologie");
  // The last event of the strip, in the window's last columns.
  Hover({560, 60});
  // Worked case: at 8539, window x 560 is strip column 9099. That is page 14, column 559, which
  // lies inside the last event's 500..600 span.
  EXPECT_EQ(Strip().toolTip(), "Naissance du Web");
  // The left button steps back by 305 from the end: 8539 − 305 = 8234.
  QTest::mouseClick(&Control<QToolButton>("TimeLeft"), Qt::LeftButton);
  EXPECT_EQ(view.TimelinePos(), 8234);
}

// The slider's keys follow its own steps: Page Up moves 305 and an arrow key moves 61.
TEST_F(TimelineViewTest, TheSliderMovesTheStripByKeyboard) {
  Open("1");
  auto& slider = Control<QSlider>("TimeSlide");
  slider.setFocus();
  QTest::keyClick(&slider, Qt::Key_End);
  EXPECT_EQ(view.TimelinePos(), 8539);
  QTest::keyClick(&slider, Qt::Key_Home);
  EXPECT_EQ(view.TimelinePos(), 0);
  QTest::keyClick(&slider, Qt::Key_PageUp);
  EXPECT_EQ(view.TimelinePos(), 305);
  QTest::keyClick(&slider, Qt::Key_Right);
  EXPECT_EQ(view.TimelinePos(), 366);
}

// At 1220, window x 50 is page 2, column 50, which lies inside "Fondation de Rome" (20..120 ×
// 40..90).
TEST_F(TimelineViewTest, EventsShowTheirCaptionAndOpenTheirDocument) {
  Open("3");  // page 2 from its left edge, page 3's first column at the right
  Hover({50, 60});
  EXPECT_EQ(Strip().toolTip(), "Fondation de Rome");
  EXPECT_EQ(Strip().cursor().shape(), Qt::PointingHandCursor);
  Hover({300, 300});
  EXPECT_EQ(Strip().toolTip(), "");
  EXPECT_EQ(Strip().cursor().shape(), Qt::ArrowCursor);
  // A press on empty strip opens nothing, even after pending events are run.
  Mouse(Strip(), QEvent::MouseButtonPress, {300, 300});
  QApplication::processEvents();
  EXPECT_TRUE(shown.empty());

  // The click sound plays at once on the press. The document opens only when the event loop runs,
  // hence processEvents before checking shown.
  Mouse(Strip(), QEvent::MouseButtonPress, {50, 60});
  EXPECT_EQ(sounds.calls.back(), "PlayClick");
  QApplication::processEvents();
  EXPECT_EQ(shown, std::vector<std::int32_t>{1002});

  // Half a page on, Charlemagne's card of page 3 has come into the window.
  QTest::mouseClick(&Control<QToolButton>("TimeRight"), Qt::LeftButton);
  // Worked case: after one step the position is 1525, so x 345 is strip column 1870. That is page
  // 3, column 40, which falls inside Charlemagne's 0..90 span and opens document 1003.
  Mouse(Strip(), QEvent::MouseButtonPress, {305 + 40, 60});
  QApplication::processEvents();
  EXPECT_EQ(shown.back(), 1003);
}

}  // namespace
}  // namespace views
