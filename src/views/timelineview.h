#pragma once
// Timelines: a strip of 15 page pictures seen through the window
// "Timelineout", moved with the slider "TimeSlide" and the buttons "TimeLeft"
// and "TimeRight". Each page plays its own sound in a loop; its events are
// rectangles with a caption as tool tip that open a document when clicked.
#include <QImage>
#include <QObject>
#include <QString>
#include <array>

#include "store/timelinefile.h"
#include "views/documentview.h"
#include "views/viewcontext.h"

class QLabel;
class QSlider;

namespace views {

class TimelineView : public QObject, public DocumentView {
  Q_OBJECT
 public:
  explicit TimelineView(const ViewContext& context);
  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override;

  int TimelinePos() const { return timelinePos_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(const store::DocumentRecord& document);
  void DrawTimeline(int pos);
  void LoadPages(int page);
  void MoveTo(int pos);
  // The event under a point of the window, or null.
  const store::TimelineEvent* EventAt(QPoint point) const;
  void Hover(QPoint point);
  // The slider's own look: the track of "veltime" with its thumb row showing
  // through at the position, and a press anywhere taking the thumb there.
  bool SliderEvent(QEvent* event);
  void DrawSlider();
  void Press(QPoint point);
  QLabel& Window() const;
  QSlider& Slider() const;

  const ViewContext& context_;
  int timelinePos_ = 0;
  // The displayed page and the next one, and the displayed page's name:
  // empty after leaving, so that coming back loads again.
  std::array<QImage, 2> timeBuffer_;
  QImage sliderPicture_;  // loaded on entering the view
  std::array<store::TimelinePageEvents, 2> timelineEvents_{};
  QString bufferTag_;
  std::int32_t pendingIdent_ = 0;
};

}  // namespace views
