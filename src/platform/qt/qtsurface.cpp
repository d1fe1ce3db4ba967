/*
 * Turns twip coordinates into whole logical pixels with Pixel, relative to the viewport's
 * top-left, and paints into image_, which covers only the viewport at ratio_ device pixels per
 * logical pixel. Until SetViewport or Resize runs, image_ is null and the drawing calls return at
 * once. A new SetDevicePixelRatio takes effect only at the next SetViewport, where the image is
 * made. Text widths and heights are whole pixel counts times twips per pixel.
 */
#include "platform/qt/qtsurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/surfacefont.h"

namespace platform::qt {

// font_ is declared before metrics_, so the metrics of the default font exist and measuring works
// before any SetFont.
QtSurface::QtSurface(int twipsPerPixelX, int twipsPerPixelY, QColor backColor)
    : twipsX_(twipsPerPixelX), twipsY_(twipsPerPixelY), backColor_(backColor), metrics_(std::in_place, font_) {}

void QtSurface::Resize(QSize pixels) {
  SetScaleSize(pixels);
  SetViewport(QRect(QPoint(0, 0), pixels));
}

void QtSurface::SetScaleSize(QSize pixels) { size_ = pixels; }

void QtSurface::SetViewport(const QRect& pixels) {
  viewport_ = pixels;
  // The image is scaled by the ratio, e.g. an 800x600 viewport at ratio 2 holds 1600x1200 device
  // pixels but is drawn in logical coordinates.
  image_ = QImage(pixels.size() * ratio_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio_);
  image_.fill(backColor_);
}

void QtSurface::SetImage(const std::string& key, QImage image) { images_[key] = std::move(image); }

void QtSurface::SetFont(const FontRequest& font) {
  SurfaceFont resolved = ResolveFont(font);
  symbol_ = resolved.symbol;
  font_ = std::move(resolved.font);
  // Points become whole pixels at the surface's resolution, as the screen
  // fonts of the time did, so every metric is a whole number of pixels.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0 / twipsY_))));
  // Whole-pixel advances keep the glyphs of a word where its measured width
  // says they are, whatever the device pixel ratio.
  font_.setHintingPreference(QFont::PreferFullHinting);
  metrics_.emplace(font_);
}

QString QtSurface::Shown(std::string_view cp1252) const { return ShownText(cp1252, symbol_); }

int QtSurface::TextWidth(std::string_view cp1252) const {
  // E.g. a 57-pixel advance at 15 twips per pixel gives 855 twips.
  return metrics_->horizontalAdvance(Shown(cp1252)) * twipsX_;
}

int QtSurface::TextHeight(std::string_view) const { return metrics_->height() * twipsY_; }

void QtSurface::PrintText(int x, int y, std::string_view cp1252) {
  const QPoint at = Pixel(x, y);
  // Skips only lines wholly above or below the viewport; text off to the side is still painted and
  // clipped.
  if (image_.isNull() || at.y() > viewport_.height() || at.y() + metrics_->height() < 0) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  painter.setPen(foreColor_);
  painter.drawText(at + QPoint(0, metrics_->ascent()), Shown(cp1252));
}

void QtSurface::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  if (image_.isNull()) return;
  // A QRect built from two points includes both corners, so the far corner moves back one pixel,
  // e.g. 0..150 twips at 15 per pixel fill pixels 0 to 9, which is 10 pixels.
  const QRect box(Pixel(std::min(x1, x2), std::min(y1, y2)), Pixel(std::max(x1, x2), std::max(y1, y2)) - QPoint(1, 1));
  QPainter(&image_).fillRect(box, QColor::fromRgb(rgb));
}

void QtSurface::Clear() { image_.fill(backColor_); }

// The mask drops the alpha byte, leaving the 0xRRGGBB form that FillRect takes.
void QtSurface::ClearBox(int x1, int y1, int x2, int y2) { FillRect(x1, y1, x2, y2, backColor_.rgb() & 0xFFFFFF); }

void QtSurface::DrawImage(int x, int y, const std::string& imageKey) {
  const auto it = images_.find(imageKey);
  if (it == images_.end() || image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A picture keeps its size in logical pixels, whatever its own resolution.
  const QImage& picture = it->second;
  painter.drawImage(QRectF(Pixel(x, y), picture.deviceIndependentSize()), picture);
}

TwipSize QtSurface::ImageSize(const std::string& imageKey) const {
  const auto it = images_.find(imageKey);
  if (it == images_.end()) return {};
  const QSizeF size = it->second.deviceIndependentSize();
  return {static_cast<int>(std::lround(size.width())) * twipsX_, static_cast<int>(std::lround(size.height())) * twipsY_};
}

QPoint QtSurface::Pixel(int x, int y) const {
  // Twips round to the nearest pixel, e.g. x = 22 at 15 gives 1.47, which rounds to 1; with the
  // viewport at (0, 300), y = 4500 twips maps to pixel row 0.
  return QPoint(static_cast<int>(std::lround(double(x) / twipsX_)), static_cast<int>(std::lround(double(y) / twipsY_))) -
         viewport_.topLeft();
}

}  // namespace platform::qt
