#pragma once
// The picture viewport of the main window: the frame `PicContainer` with the
// picture box `Pic`, the bars `HScrollBar` (vertical) and `wScrollBar`
// (horizontal) and the corner square `Bit`. Layouts are computed in twips;
// this applies them to the widgets and lets the bars move the picture.
#include <QObject>

#include "media/pictureviewport.h"

class QImage;
class QLabel;
class QScrollBar;
class QWidget;

namespace media {

class ViewportWidgets : public QObject {
 public:
  // Finds the five controls by name below `surface`; throws std::logic_error
  // naming the first one that is missing.
  ViewportWidgets(QWidget& surface, int twipsPerPixel);

  // `Pic` takes the picture and sizes itself to it.
  void SetPicture(const QImage& picture);
  bool HasPicture() const;
  // The picture's size, the frame's border and the bars' thickness, in twips.
  ViewportMetrics Metrics() const;
  // Places the frame and the bars, scrolls back to the top left corner and
  // shows the frame with the bars the layout asks for.
  void Apply(const ViewportLayout& layout);
  void Hide();

 private:
  int Pixels(int twips) const;
  QRect PixelRect(const Rect& twips) const;
  void Place(QScrollBar& bar, const ScrollBarPlace& place);

  int twipsPerPixel_;
  QWidget* frame_;
  QLabel* picture_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
  QWidget* corner_;
};

}  // namespace media
