#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <map>
#include <optional>

#include "platform/drawingsurface.h"

namespace platform::qt {

// A drawing surface whose pixels live in a QImage that its widget shows. The
// surface may be far larger than what is on screen (a long article): only the
// viewport, a window onto it, has pixels, and drawing elsewhere costs nothing.
// Text is antialiased but placed and measured in whole pixels, so a layout
// made on one screen lines up on every other. At a device pixel ratio above 1
// the image holds that many device pixels per logical pixel, so text and
// drawn icons stay sharp.
class QtSurface : public DrawingSurface {
 public:
  QtSurface(int twipsPerPixelX, int twipsPerPixelY, QColor backColor = Qt::white);

  // The surface and its viewport become `pixels`, all in the back colour.
  void Resize(QSize pixels);
  // The surface's logical size; the viewport stays as it is.
  void SetScaleSize(QSize pixels);
  // The part of the surface that has pixels, starting all in the back colour.
  void SetViewport(const QRect& pixels);
  QRect Viewport() const { return viewport_; }
  void SetDevicePixelRatio(qreal ratio) { ratio_ = ratio; }
  qreal DevicePixelRatio() const { return ratio_; }
  void SetImage(const std::string& key, QImage image);
  // The viewport's pixels.
  const QImage& Image() const { return image_; }

  int TwipsPerPixelX() const override { return twipsX_; }
  int TwipsPerPixelY() const override { return twipsY_; }
  int ScaleWidth() const override { return size_.width() * twipsX_; }
  int ScaleHeight() const override { return size_.height() * twipsY_; }
  void SetFont(const FontRequest& font) override;
  void SetForeColor(std::uint32_t rgb) override { foreColor_ = QColor::fromRgb(rgb); }
  int TextWidth(std::string_view cp1252) const override;
  int TextHeight(std::string_view cp1252) const override;
  void PrintText(int x, int y, std::string_view cp1252) override;
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) override;
  void Clear() override;
  void ClearBox(int x1, int y1, int x2, int y2) override;
  void DrawImage(int x, int y, const std::string& imageKey) override;
  TwipSize ImageSize(const std::string& imageKey) const override;

 private:
  // Viewport pixels of a point in twips.
  QPoint Pixel(int x, int y) const;
  // The text as the current font shows it.
  QString Shown(std::string_view cp1252) const;

  int twipsX_;
  int twipsY_;
  QColor backColor_;
  qreal ratio_ = 1.0;
  QSize size_;
  QRect viewport_;
  QImage image_;
  QFont font_;
  bool symbol_ = false;
  // Measured once per font: a layout asks for thousands of widths.
  std::optional<QFontMetrics> metrics_;
  QColor foreColor_ = Qt::black;
  std::map<std::string, QImage> images_;
};

}  // namespace platform::qt
