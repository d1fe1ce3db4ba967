#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <map>
#include <optional>

#include "platform/printer.h"

class QPrinter;

namespace platform::qt {

// A printer as a drawing surface: twips of the printable area become the
// printer's dots, and fonts keep their point sizes, measured at the printer's
// resolution rather than rounded to screen pixels. The job starts with the
// surface and ends with EndDoc or Abort.
class PrinterSurface : public Printer {
 public:
  // Pictures and icons keep their size on a screen of this many twips per pixel.
  explicit PrinterSurface(QPrinter& printer, int screenTwipsPerPixel = 15);
  ~PrinterSurface() override;
  PrinterSurface(const PrinterSurface&) = delete;
  PrinterSurface& operator=(const PrinterSurface&) = delete;

  // False when the printer refused to start the job.
  bool Started() const { return painter_.isActive(); }
  void SetImage(const std::string& key, QImage image);
  int PagesStarted() const { return pages_; }

  int TwipsPerPixelX() const override { return screenTwips_; }
  int TwipsPerPixelY() const override { return screenTwips_; }
  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void SetFont(const FontRequest& font) override;
  void SetForeColor(std::uint32_t rgb) override { foreColor_ = QColor::fromRgb(rgb); }
  int TextWidth(std::string_view cp1252) const override;
  int TextHeight(std::string_view cp1252) const override;
  void PrintText(int x, int y, std::string_view cp1252) override;
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) override;
  // Paper is white already.
  void Clear() override {}
  void DrawImage(int x, int y, const std::string& imageKey) override;
  TwipSize ImageSize(const std::string& imageKey) const override;

  void DrawLine(int x1, int y1, int x2, int y2, int penTwips) override;
  void DrawImageIn(int x, int y, int width, int height, const std::string& imageKey) override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;

 private:
  // Dots of a length in twips, and twips of a length in dots.
  double Dots(double twips) const { return twips * dpi_ / kTwipsPerInch; }
  int Twips(double dots) const;

  static constexpr double kTwipsPerInch = 1440.0;

  QPrinter& printer_;
  int screenTwips_;
  double dpi_;
  int width_;
  int height_;
  QPainter painter_;
  int pages_ = 1;
  QFont font_;
  bool symbol_ = false;
  std::optional<QFontMetricsF> metrics_;
  QColor foreColor_ = Qt::black;
  std::map<std::string, QImage> images_;
};

}  // namespace platform::qt
