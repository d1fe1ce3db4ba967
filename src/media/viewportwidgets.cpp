/*
 * Binds the twips layouts to real widgets. The constructor looks up the frame and its children
 * once and wires each bar to move the picture. Metrics turns the current widgets into twips for
 * the layout code. Apply converts a computed layout back to pixels and places everything.
 */
#include "media/viewportwidgets.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>
#include <stdexcept>

namespace media {
namespace {

constexpr int kSmallStep = 15;
constexpr int kLargeStep = 150;

template <typename W>
W* Named(const QWidget& parent, const char* name) {
  // findChild searches all descendants, not only direct children.
  auto* widget = parent.findChild<W*>(name);
  if (widget == nullptr) throw std::logic_error(std::string("picture viewport: no control ") + name);
  return widget;
}

}  // namespace

// Members are initialised in declaration order, so frame_ is found before the four controls looked
// up beneath it.
ViewportWidgets::ViewportWidgets(QWidget& surface, int twipsPerPixel)
    : QObject(&surface),
      twipsPerPixel_(twipsPerPixel),
      frame_(Named<QWidget>(surface, "PicContainer")),
      picture_(Named<QLabel>(*frame_, "Pic")),
      vertical_(Named<QScrollBar>(*frame_, "HScrollBar")),
      horizontal_(Named<QScrollBar>(*frame_, "wScrollBar")),
      corner_(Named<QWidget>(*frame_, "Bit")) {
  // The form's names are crossed: HScrollBar is the vertical bar.
  vertical_->setOrientation(Qt::Vertical);
  horizontal_->setOrientation(Qt::Horizontal);
  for (QScrollBar* bar : {vertical_, horizontal_}) {
    bar->setSingleStep(kSmallStep);
    bar->setPageStep(kLargeStep);
  }
  connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
    // A bar's value is in twips, and the picture moves the opposite way by the same amount in
    // pixels. At 15 twips per pixel, a page step of 150 shifts it 10 pixels.
    picture_->move(picture_->x(), frame_->contentsRect().top() - Pixels(value));
  });
  connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
    picture_->move(frame_->contentsRect().left() - Pixels(value), picture_->y());
  });
}

void ViewportWidgets::SetPicture(const QImage& picture) {
  picture_->setPixmap(QPixmap::fromImage(picture));
  picture_->resize(picture.size());
}

bool ViewportWidgets::HasPicture() const { return !picture_->pixmap().isNull(); }

ViewportMetrics ViewportWidgets::Metrics() const {
  const QSize picture = picture_->pixmap().size();
  ViewportMetrics m;
  m.pictureWidth = picture.width() * twipsPerPixel_;
  m.pictureHeight = picture.height() * twipsPerPixel_;
  // Outer width less inner width counts both sides of the border.
  m.border = (frame_->width() - frame_->contentsRect().width()) * twipsPerPixel_;
  // The bars' preferred thickness is used, whatever their current geometry.
  m.verticalBarWidth = vertical_->sizeHint().width() * twipsPerPixel_;
  m.horizontalBarHeight = horizontal_->sizeHint().height() * twipsPerPixel_;
  return m;
}

void ViewportWidgets::Apply(const ViewportLayout& layout) {
  frame_->setGeometry(PixelRect(layout.frame));
  Place(*horizontal_, layout.horizontal);
  Place(*vertical_, layout.vertical);
  // Layout rectangles are relative to the frame's inside, so each is shifted by the inside's
  // top-left corner. raise keeps the corner and bars above the picture.
  corner_->setGeometry(PixelRect(layout.corner).translated(frame_->contentsRect().topLeft()));
  corner_->setVisible(layout.cornerShown);
  corner_->raise();
  // Place has set each bar to 0, but a bar already at 0 emits no valueChanged, so the picture is
  // moved back to the origin here in every case.
  picture_->move(frame_->contentsRect().topLeft());
  frame_->show();
}

void ViewportWidgets::Hide() { frame_->hide(); }

int ViewportWidgets::Pixels(int twips) const {
  // Rounds to the nearest pixel: 22 twips at 15 per pixel is 1.47, giving 1.
  return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel_));
}

QRect ViewportWidgets::PixelRect(const Rect& twips) const {
  return {Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height)};
}

void ViewportWidgets::Place(QScrollBar& bar, const ScrollBarPlace& place) {
  bar.setGeometry(PixelRect(place.place).translated(frame_->contentsRect().topLeft()));
  // A hidden bar gets the range 0 to 0, so it cannot scroll the picture. The value is reset after
  // the range, so the bar starts at the top left.
  bar.setRange(0, place.shown ? place.maximum : 0);
  bar.setValue(0);
  bar.setVisible(place.shown);
  bar.raise();
}

}  // namespace media
