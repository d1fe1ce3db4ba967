#pragma once
// The "Visite" tab: the tall picture with a band per tour in the clipping
// frame `ChannelList` with its scroll bar, and below it the list of the chosen
// tour's stops `ChannelContent` with its popup `popChannel`.
#include <QFrame>
#include <QLabel>

#include "app/mainlayout.h"

class QAction;
class QMenu;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {

inline constexpr int kTourBandPixels = 48;
inline constexpr int kStopToVisitIcon = 26;
inline constexpr int kStopVisitedIcon = 29;

// `ChannelCont`: the tours' picture, with the frame that raises the band of
// the chosen tour.
class TourPicture : public QLabel {
  Q_OBJECT
 public:
  explicit TourPicture(QWidget* parent);
  void SetPicture(const QImage& picture);
  void SetChosen(int tour);
  int Chosen() const { return chosen_; }

 signals:
  // The mouse went down at this pixel row of the picture.
  void Pressed(int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int chosen_ = 0;
};

class ChannelPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ChannelPanel(QWidget* parent);

  void ApplyLayout(const MainLayout& layout, int width);
  TourPicture* Picture() const { return picture_; }
  QTreeWidget* Stops() const { return stops_; }
  QMenu* Popup() const { return popup_; }
  QAction* PopupItem(const char* name) const;

  // Empties the list and adds one item per stop, keyed "a" + " n".
  void ClearStops();
  void AddStop(int number, const QString& title, bool visited);
  void SetVisited(int number, bool visited);
  // The record number of an item, from its key.
  static int StopNumber(const QTreeWidgetItem& item);
  static bool IsVisited(const QTreeWidgetItem& item);

 signals:
  void StopActivated(int number);
  // The right button let go over the list.
  void PopupRequested(const QPoint& global);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPopup();

  QFrame* clip_ = nullptr;
  TourPicture* picture_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QTreeWidget* stops_ = nullptr;
  QMenu* popup_ = nullptr;
};

}  // namespace app
