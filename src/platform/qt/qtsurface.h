#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QFontMetrics>
#include <map>
#include <optional>

#include "platform/drawingsurface.h"

namespace platform::qt {

// A drawing surface over a QImage that its widget shows. Text is drawn without
// anti-aliasing, so that a line drawn again in another colour covers the old
// one exactly, as a highlight that comes and goes must.
class QtSurface : public DrawingSurface {
 public:
  QtSurface(int twipsPerPixelX, int twipsPerPixelY, QColor backColor = Qt::white);

  // Starts a new picture of `pixels`, all in the back colour.
  void Resize(QSize pixels);
  void SetImage(const std::string& key, QImage image);
  const QImage& Image() const { return image_; }

  int TwipsPerPixelX() const override { return twipsX_; }
  int TwipsPerPixelY() const override { return twipsY_; }
  int ScaleWidth() const override { return image_.width() * twipsX_; }
  int ScaleHeight() const override { return image_.height() * twipsY_; }
  void SetFont(const FontSpec& font) override;
  void SetForeColor(std::uint32_t rgb) override { foreColor_ = QColor::fromRgb(rgb); }
  int TextWidth(std::string_view cp1252) const override;
  int TextHeight(std::string_view cp1252) const override;
  void PrintText(int x, int y, std::string_view cp1252) override;
  void FillRect(int x1, int y1, int x2, int y2, std::uint32_t rgb) override;
  void DrawImage(int x, int y, const std::string& imageKey) override;
  TwipSize ImageSize(const std::string& imageKey) const override;

 private:
  int PixelX(int twips) const;
  // The text as the current font shows it.
  QString Shown(std::string_view cp1252) const;
  int PixelY(int twips) const;

  int twipsX_;
  int twipsY_;
  QColor backColor_;
  QImage image_;
  QFont font_;
  bool symbol_ = false;
  // Measured once per font: a layout asks for thousands of widths.
  std::optional<QFontMetrics> metrics_;
  QColor foreColor_ = Qt::black;
  std::map<std::string, QImage> images_;
};

}  // namespace platform::qt
