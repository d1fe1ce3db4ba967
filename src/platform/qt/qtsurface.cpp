#include "platform/qt/qtsurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/cp1252.h"

namespace platform::qt {
namespace {

QString ToQString(std::string_view cp1252) {
  return QString::fromStdString(common::Cp1252ToUtf8(cp1252));
}

}  // namespace

QtSurface::QtSurface(int twipsPerPixelX, int twipsPerPixelY, QColor backColor)
    : twipsX_(twipsPerPixelX), twipsY_(twipsPerPixelY), backColor_(backColor) {}

void QtSurface::Resize(QSize pixels) {
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.fill(backColor_);
}

void QtSurface::SetImage(const std::string& key, QImage image) { images_[key] = std::move(image); }

void QtSurface::SetFont(const FontSpec& font) {
  // "Arial", "Courier New" and "MS Serif" reach their metric-compatible
  // stand-ins through fontconfig's substitutions.
  font_ = QFont(QString::fromStdString(font.name));
  // Points become whole pixels at the surface's resolution, as the screen
  // fonts of the time did, so every metric is a whole number of pixels.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0 / twipsY_))));
  font_.setBold(font.bold);
  font_.setItalic(font.italic);
  font_.setUnderline(font.underline);
  font_.setStyleStrategy(QFont::NoAntialias);
}

int QtSurface::TextWidth(std::string_view cp1252) const {
  return QFontMetrics(font_).horizontalAdvance(ToQString(cp1252)) * twipsX_;
}

int QtSurface::TextHeight(std::string_view) const { return QFontMetrics(font_).height() * twipsY_; }

void QtSurface::PrintText(int x, int y, std::string_view cp1252) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(foreColor_);
  painter.drawText(QPoint(PixelX(x), PixelY(y) + QFontMetrics(font_).ascent()), ToQString(cp1252));
}

void QtSurface::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  if (image_.isNull()) return;
  const QRect box(QPoint(PixelX(std::min(x1, x2)), PixelY(std::min(y1, y2))),
                  QPoint(PixelX(std::max(x1, x2)) - 1, PixelY(std::max(y1, y2)) - 1));
  QPainter(&image_).fillRect(box, QColor::fromRgb(rgb));
}

void QtSurface::DrawImage(int x, int y, const std::string& imageKey) {
  const auto it = images_.find(imageKey);
  if (it != images_.end() && !image_.isNull()) QPainter(&image_).drawImage(QPoint(PixelX(x), PixelY(y)), it->second);
}

TwipSize QtSurface::ImageSize(const std::string& imageKey) const {
  const auto it = images_.find(imageKey);
  if (it == images_.end()) return {};
  return {it->second.width() * twipsX_, it->second.height() * twipsY_};
}

int QtSurface::PixelX(int twips) const { return static_cast<int>(std::lround(double(twips) / twipsX_)); }
int QtSurface::PixelY(int twips) const { return static_cast<int>(std::lround(double(twips) / twipsY_)); }

}  // namespace platform::qt
