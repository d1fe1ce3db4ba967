/*
 * Shows a timeline document in the shared window, slider and buttons. Enter loads the slider
 * picture, places the block and draws at the body's start page. Every later move, whether from the
 * buttons, the released slider or a resize, goes through DrawTimeline. DrawTimeline keeps the left
 * page and the next one buffered and reloads them, along with the page's looping sound, only when
 * the left page changes. The event filter paints the slider from its picture and turns pointer
 * moves and left presses on the window into tool tips and deferred document opens, while Leave
 * stops the sounds and empties every buffer.
 */
#include "views/timelineview.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include "common/cp1252.h"
#include "media/dbipicture.h"
#include "views/headline.h"
#include "views/timelinestrip.h"

namespace views {
namespace {

constexpr int kButtonWidth = 20;
constexpr int kSliderHeight = 30;
constexpr int kSliderGap = 9;      // pixels between the window and the slider row
constexpr int kBlockHeight = 386;  // window, gap and slider row

// Page 3 gives "tml_03". Pages run 0 … 14, because LoadPages also asks for the page after 13, the
// last page the window can start on.
QString PageName(int page) { return QString("tml_%1").arg(page, 2, 10, QChar('0')); }

// Trailing blanks of the stored caption are padding.
QString Caption(const store::TimelineEvent& event) {
  const std::string& text = event.Caption;
  // An empty or all-blank caption has no non-blank character, so npos + 1 wraps to 0 and the
  // caption comes out empty; "Nil  " keeps three characters.
  return QString::fromStdString(common::Cp1252ToUtf8(text.substr(0, text.find_last_not_of(' ') + 1)));
}

}  // namespace

TimelineView::TimelineView(const ViewContext& context) : context_(context) {
  QLabel& window = Window();
  // Without mouse tracking the label would get moves only while a button is held, and Hover would
  // not follow the pointer.
  window.setMouseTracking(true);
  window.installEventFilter(this);
  QSlider& slider = Slider();
  slider.installEventFilter(this);
  // Slider values are strip positions, so valueChanged can go straight to MoveTo; the single step
  // is a fifth of a half page, 61 pixels.
  slider.setRange(0, kTimelineLastPos);
  slider.setPageStep(kTimelineStep);
  slider.setSingleStep(kTimelineStep / 5);
  // While the thumb is dragged only the thumb moves; the strip follows on release.
  slider.setTracking(false);
  // DrawTimeline sets the value under a QSignalBlocker, so redrawing does not come back here.
  connect(&slider, &QSlider::valueChanged, this, [this](int pos) { MoveTo(pos); });
  connect(&context.Control<QAbstractButton>("TimeLeft"), &QAbstractButton::clicked, this,
          [this] { MoveTo(TimelineStepLeft(timelinePos_)); });
  connect(&context.Control<QAbstractButton>("TimeRight"), &QAbstractButton::clicked, this,
          [this] { MoveTo(TimelineStepRight(timelinePos_)); });
}

QLabel& TimelineView::Window() const { return context_.Control<QLabel>("Timelineout"); }
QSlider& TimelineView::Slider() const { return context_.Control<QSlider>("TimeSlide"); }

void TimelineView::Enter(const store::DocumentRecord& document) {
  Window().setEnabled(false);
  // Loaded before anything is drawn; while the picture is null, the filter leaves slider events to
  // QSlider's own handling.
  sliderPicture_ = media::LoadDbiPicture(context_.media.BitmapFolder, "veltime");
  Place(document);
  // Entering always starts at the body's page, whereas Refresh keeps the current position.
  DrawTimeline(TimelineStartPos(document.Body));
  Window().setEnabled(true);
  for (const char* name : {"Timelineout", "TimeSlide", "TimeLeft", "TimeRight"}) context_.Control(name).show();
}

void TimelineView::Leave() {
  context_.sounds.StopAllSounds();
  timeBuffer_ = {};
  // A null picture hands the slider back to its default painting and mouse handling.
  sliderPicture_ = {};
  timelineEvents_ = {};
  bufferTag_.clear();
  Window().clear();
  for (const char* name : {"Timelineout", "TimeSlide", "TimeLeft", "TimeRight"}) context_.Control(name).hide();
}

void TimelineView::Refresh(const store::DocumentRecord& document) {
  Place(document);
  DrawTimeline(timelinePos_);
}

// The window, the slider and its buttons as one block, centred between the
// window's left edge and the sidebar and above the status bar. Where the block
// leaves no room for the title band, band and sidebar make way.
void TimelineView::Place(const store::DocumentRecord& document) {
  // This works out to (sidebar x − 611) / 2 pixels, with Px applied before halving: a sidebar at x
  // 800 gives 2835 twips, 189 pixels, and a left0 of 94.
  const int left0 = Px(context_.Control("Sidebar").x() * ViewContext::kTwips - kTimelineWindowWidth * ViewContext::kTwips) / 2;
  // WindowHeight adds the status bar height, and this line takes it off again, so top0 is (surface
  // height − 386) / 2, which is 107 for a surface 600 pixels high.
  const int top0 =
      Px(context_.WindowHeight() - kBlockHeight * ViewContext::kTwips - context_.statusBarHeight()) / 2;
  const int row = top0 + kTimelinePageHeight + kSliderGap;
  Window().setGeometry(left0, top0, kTimelineWindowWidth, kTimelinePageHeight);
  // The slider starts 25 pixels in, after the left button and a 5-pixel gap, and ends at 585,
  // short of the right button at 591.
  Slider().setGeometry(left0 + kButtonWidth + 5, row, kTimelineSliderWidth, kSliderHeight);
  context_.Control("TimeLeft").setGeometry(left0, row, kButtonWidth, kSliderHeight);
  context_.Control("TimeRight").setGeometry(left0 + kTimelineWindowWidth - kButtonWidth, row, kButtonWidth,
                                            kSliderHeight);
  const QWidget& band = context_.Control("BackHead");
  // Both tests are in twips: the block's top must lie more than 100 twips below the band's top
  // plus the headline's height, and the window's right edge must stay more than 600 twips short of
  // the main window's width.
  const bool roomAbove = top0 * ViewContext::kTwips > band.y() * ViewContext::kTwips + HeadlineHeight(context_) + 100;
  const bool roomBeside = context_.WindowWidth() - 600 > (left0 + kTimelineWindowWidth) * ViewContext::kTwips;
  if (roomAbove && roomBeside)
    ShowHeadline(context_, document);
  else
    HideHeadline(context_);
}

void TimelineView::LoadPages(int page) {
  // Slot 0 holds the left page and slot 1 the next one, both picture and events, so EventAt can
  // index them by TimelinePoint.page.
  for (int k = 0; k < 2; ++k) {
    timeBuffer_[k] = media::LoadDbiPicture(context_.media.BitmapFolder, PageName(page + k).toStdString());
    timelineEvents_[k] = context_.timeline.ReadPage(page + k);
  }
}

void TimelineView::DrawTimeline(int pos) {
  timelinePos_ = pos;
  const int page = TimelinePage(pos);
  const QString name = PageName(page);
  // The tag changes only when the left page does, so moves within a page neither reload the pages
  // nor restart the page's sound loop.
  if (bufferTag_.compare(name, Qt::CaseInsensitive) != 0) {
    context_.sounds.PlayEffectLoop(name.toStdString());
    LoadPages(page);
    bufferTag_ = name;
  }
  // At pos 1000, off is 390, so columns 390 … 609 of the left page fill window columns 0 … 219,
  // and columns 0 … 390 of the next page fill the remaining 391; 220 + 391 = 611.
  const int off = pos % kTimelinePageWidth;
  QImage shown(kTimelineWindowWidth, kTimelinePageHeight, QImage::Format_RGB32);
  // White shows wherever a page picture is missing or smaller than a page.
  shown.fill(Qt::white);
  QPainter painter(&shown);
  painter.drawImage(0, 0, timeBuffer_[0], off, 0, kTimelinePageWidth - off, kTimelinePageHeight);
  painter.drawImage(kTimelinePageWidth - off, 0, timeBuffer_[1], 0, 0, off + 1, kTimelinePageHeight);
  painter.end();
  Window().setPixmap(QPixmap::fromImage(shown));
  // This keeps setValue from emitting valueChanged and calling MoveTo again.
  const QSignalBlocker quiet(Slider());
  Slider().setValue(pos);
}

void TimelineView::MoveTo(int pos) {
  context_.Control<QLabel>("Headline").setText(" Chronologie");
  DrawTimeline(ClampTimelinePos(pos));
}

const store::TimelineEvent* TimelineView::EventAt(QPoint point) const {
  const TimelinePoint at = TimelinePointAt(timelinePos_, point.x(), point.y());
  // The page number from TimelinePointAt selects either the left page's events or the next page's.
  const auto& events = timelineEvents_[static_cast<std::size_t>(at.page)];
  const int index = TimelineEventAt(events, at.x, at.y);
  return index < 0 ? nullptr : &events[static_cast<std::size_t>(index)];
}

void TimelineView::Hover(QPoint point) {
  const store::TimelineEvent* event = EventAt(point);
  Window().setCursor(event ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // An empty tool tip shows nothing.
  Window().setToolTip(event ? Caption(*event) : QString());
}

// The document opens once the click has been handled: showing it leaves this
// view, whose window is the one being clicked.
void TimelineView::Press(QPoint point) {
  const store::TimelineEvent* event = EventAt(point);
  if (!event) {
    Window().setCursor(Qt::ArrowCursor);
    return;
  }
  context_.sounds.PlayClick();
  Window().setEnabled(false);
  // The ident is kept in a member for the deferred call, and the window stays disabled until
  // showDocument has returned.
  pendingIdent_ = event->Ident;
  QTimer::singleShot(0, this, [this] {
    context_.showDocument(pendingIdent_);
    Window().setEnabled(true);
  });
}

void TimelineView::DrawSlider() {
  QPainter painter(&Slider());
  // The picture holds two rows of equal height: the track on top and the thumb row beneath it. The
  // thumb row's slice at the thumb's left edge is drawn over the track, so position 4575 puts the
  // thumb at 280.
  const int row = sliderPicture_.height() / 2;
  // This reads sliderPosition rather than value, so the thumb follows the pointer while the value
  // waits for the release.
  const int a = TimelineThumbLeft(Slider().sliderPosition());
  painter.drawImage(0, 0, sliderPicture_, 0, 0, kTimelineSliderWidth, row);
  painter.drawImage(a, 0, sliderPicture_, a, row, kTimelineThumbWidth, row);
}

// While the button is held only the thumb moves; the strip follows when it is
// released, as the slider then commits its value.
bool TimelineView::SliderEvent(QEvent* event) {
  QSlider& slider = Slider();
  switch (event->type()) {
    case QEvent::Paint:
      DrawSlider();
      return true;
    // A press counts as a drag from its own point: it sets the slider down and falls through, so
    // the thumb jumps there at once.
    case QEvent::MouseButtonPress:
      slider.setSliderDown(true);
      [[fallthrough]];
    case QEvent::MouseMove:
      if (slider.isSliderDown())
        slider.setSliderPosition(TimelineSliderPos(static_cast<QMouseEvent*>(event)->position().toPoint().x()));
      // update repaints through the Paint case, that is, through DrawSlider.
      slider.update();
      return true;
    case QEvent::MouseButtonRelease:
      slider.setSliderDown(false);
      return true;
    // Wheel, key and all other events go on to QSlider as usual.
    default:
      return false;
  }
}

bool TimelineView::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps QSlider from handling the event itself.
  if (watched == &Slider()) return !sliderPicture_.isNull() && SliderEvent(event);
  if (watched != &Window()) return false;
  if (event->type() == QEvent::MouseMove) Hover(static_cast<QMouseEvent*>(event)->position().toPoint());
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) Press(mouse->position().toPoint());
  }
  // The window's events always go on to the label after Hover or Press.
  return false;
}

}  // namespace views
