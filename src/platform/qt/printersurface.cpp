/*
 * Takes drawing calls in twips and turns them into printer dots at the printer's resolution with
 * Dots; measurements go back to twips with Twips. The constructor begins the painter on the
 * printer, which starts the job, and sets a default 10-point font. Each drawing call does nothing
 * once the painter is inactive: after a refused start, EndDoc or Abort. Images registered with
 * SetImage are sized from their logical pixels times the screen's twips per pixel, so they print
 * as large as they look on screen.
 */
#include "platform/qt/printersurface.h"

#include <QPrinter>
#include <cmath>

#include "platform/qt/surfacefont.h"

namespace platform::qt {

// dpi_ is declared before width_ and height_, so it is set by the time Twips uses it; e.g. 4960
// dots at 600 dpi give 4960 * 1440 / 600 = 11904 twips.
PrinterSurface::PrinterSurface(QPrinter& printer, int screenTwipsPerPixel)
    : printer_(printer),
      screenTwips_(screenTwipsPerPixel),
      dpi_(printer.resolution()),
      width_(Twips(printer.width())),
      height_(Twips(printer.height())) {
  // If begin fails, the painter stays inactive, which Started reports.
  painter_.begin(&printer_);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  SetFont({"Arial", 10, false, false, false});
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

// E.g. 300 dots at 600 dpi round to 720 twips.
int PrinterSurface::Twips(double dots) const { return static_cast<int>(std::lround(dots * kTwipsPerInch / dpi_)); }

void PrinterSurface::SetImage(const std::string& key, QImage image) { images_[key] = std::move(image); }

void PrinterSurface::SetFont(const FontRequest& font) {
  SurfaceFont resolved = ResolveFont(font);
  symbol_ = resolved.symbol;
  font_ = std::move(resolved.font);
  // The point size stays fractional, with a floor of 1; the metrics are taken on the printer, so
  // widths follow its resolution.
  font_.setPointSizeF(std::max(1.0, font.size));
  metrics_.emplace(font_, &printer_);
}

int PrinterSurface::TextWidth(std::string_view cp1252) const {
  return Twips(metrics_->horizontalAdvance(ShownText(cp1252, symbol_)));
}

int PrinterSurface::TextHeight(std::string_view) const { return Twips(metrics_->height()); }

void PrinterSurface::PrintText(int x, int y, std::string_view cp1252) {
  if (!painter_.isActive()) return;
  painter_.setFont(font_);
  painter_.setPen(foreColor_);
  // drawText places the baseline, so the ascent moves the text down from the top of its line at y.
  painter_.drawText(QPointF(Dots(x), Dots(y) + metrics_->ascent()), ShownText(cp1252, symbol_));
}

void PrinterSurface::FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  if (!painter_.isActive()) return;
  // The corners are ordered first, so either pair of opposite corners gives the same rectangle.
  painter_.fillRect(QRectF(QPointF(Dots(std::min(x1, x2)), Dots(std::min(y1, y2))),
                           QPointF(Dots(std::max(x1, x2)), Dots(std::max(y1, y2)))),
                    QColor::fromRgb(rgb));
}

void PrinterSurface::DrawImage(int x, int y, const std::string& imageKey) {
  const TwipSize size = ImageSize(imageKey);
  DrawImageIn(x, y, size.width, size.height, imageKey);
}

TwipSize PrinterSurface::ImageSize(const std::string& imageKey) const {
  const auto it = images_.find(imageKey);
  if (it == images_.end()) return {};
  const QSizeF size = it->second.deviceIndependentSize();
  // E.g. a 32-pixel icon at 15 twips per pixel is 480 twips wide; an unknown key gives a zero
  // size, and DrawImageIn then draws nothing.
  return {static_cast<int>(std::lround(size.width())) * screenTwips_,
          static_cast<int>(std::lround(size.height())) * screenTwips_};
}

void PrinterSurface::DrawLine(int x1, int y1, int x2, int y2, int penTwips) {
  if (!painter_.isActive()) return;
  painter_.setPen(QPen(Qt::black, Dots(penTwips)));
  painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
}

void PrinterSurface::DrawImageIn(int x, int y, int width, int height, const std::string& imageKey) {
  const auto it = images_.find(imageKey);
  if (it == images_.end() || !painter_.isActive()) return;
  painter_.drawImage(QRectF(Dots(x), Dots(y), Dots(width), Dots(height)), it->second);
}

void PrinterSurface::NewPage() {
  // pages_ starts at 1 and counts only the pages the printer actually began.
  if (painter_.isActive() && printer_.newPage()) ++pages_;
}

void PrinterSurface::EndDoc() {
  if (painter_.isActive()) painter_.end();
}

void PrinterSurface::Abort() {
  if (!painter_.isActive()) return;
  // The job is cancelled before the painter ends, so ending does not finish it as a normal
  // document.
  printer_.abort();
  painter_.end();
}

}  // namespace platform::qt
