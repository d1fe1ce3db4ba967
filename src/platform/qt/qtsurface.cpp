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

// The Symbol font kept Greek letters at the places of the Latin ones; other
// characters keep their meaning.
constexpr char16_t kGreekUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr char16_t kGreekLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

QString SymbolText(std::string_view cp1252) {
  QString text = ToQString(cp1252);
  for (QChar& c : text) {
    if (c >= 'A' && c <= 'Z') c = QChar(kGreekUpper[c.unicode() - 'A']);
    else if (c >= 'a' && c <= 'z') c = QChar(kGreekLower[c.unicode() - 'a']);
  }
  return text;
}

}  // namespace

QtSurface::QtSurface(int twipsPerPixelX, int twipsPerPixelY, QColor backColor)
    : twipsX_(twipsPerPixelX), twipsY_(twipsPerPixelY), backColor_(backColor), metrics_(std::in_place, font_) {}

void QtSurface::Resize(QSize pixels) {
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.fill(backColor_);
}

void QtSurface::SetImage(const std::string& key, QImage image) { images_[key] = std::move(image); }

void QtSurface::SetFont(const FontSpec& font) {
  // "Arial", "Courier New" and "MS Serif" reach their metric-compatible
  // stand-ins through fontconfig's substitutions.
  symbol_ = QString::fromStdString(font.name).compare("Symbol", Qt::CaseInsensitive) == 0;
  font_ = QFont(symbol_ ? QString("DejaVu Sans") : QString::fromStdString(font.name));
  // Points become whole pixels at the surface's resolution, as the screen
  // fonts of the time did, so every metric is a whole number of pixels.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0 / twipsY_))));
  font_.setBold(font.bold);
  font_.setItalic(font.italic);
  font_.setUnderline(font.underline);
  font_.setStyleStrategy(QFont::NoAntialias);
  metrics_.emplace(font_);
}

QString QtSurface::Shown(std::string_view cp1252) const { return symbol_ ? SymbolText(cp1252) : ToQString(cp1252); }

int QtSurface::TextWidth(std::string_view cp1252) const {
  return metrics_->horizontalAdvance(Shown(cp1252)) * twipsX_;
}

int QtSurface::TextHeight(std::string_view) const { return metrics_->height() * twipsY_; }

void QtSurface::PrintText(int x, int y, std::string_view cp1252) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(foreColor_);
  painter.drawText(QPoint(PixelX(x), PixelY(y) + metrics_->ascent()), Shown(cp1252));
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
