/*
 * Paints a parchment background with a faint globe of meridians and parallels. WriteBackgrounds
 * saves it as a BMP at each of four screen sizes.
 */
#include "datatool/backgrounds.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "datatool/imagefile.h"

namespace datatool {
namespace {

// A parchment wash with faint meridians: calm enough to sit behind text.
QImage DrawBackground(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, width, height);
  wash.setColorAt(0.0, QColor(236, 228, 206));
  wash.setColorAt(1.0, QColor(205, 190, 160));
  painter.fillRect(image.rect(), wash);
  // The globe sits right of and below centre. For 800 × 600 that puts it at (496, 330) with a
  // radius of 252.
  const QPointF centre(width * 0.62, height * 0.55);
  const double radius = height * 0.42;
  QRadialGradient glow(centre, radius * 1.4);
  glow.setColorAt(0.0, QColor(255, 250, 235, 120));
  glow.setColorAt(1.0, QColor(255, 250, 235, 0));
  painter.fillRect(image.rect(), glow);
  // The line width grows with the picture: 1 pixel up to 800 wide, 2 at 1600.
  painter.setPen(QPen(QColor(150, 125, 90, 70), std::max(1.0, width / 800.0)));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
  for (int k = 1; k < 6; ++k) {
    // The meridians are ellipses whose widths are the radius times cos 15° through cos 75°. The
    // parallels lie at radius × sin((k − 3)π/7), from −2π/7 to 2π/7, and their half-chords come
    // from the circle's equation, so each line ends on the circle.
    const double rx = radius * std::cos(k * M_PI / 12.0);
    painter.drawEllipse(centre, rx, radius);
    const double y = radius * std::sin((k - 3) * M_PI / 7.0);
    const double half = std::sqrt(std::max(0.0, radius * radius - y * y));
    painter.drawLine(QPointF(centre.x() - half, centre.y() + y), QPointF(centre.x() + half, centre.y() + y));
  }
  return image;
}

}  // namespace

void WriteBackgrounds(const std::filesystem::path& bitmapFolder) {
  struct Size { const char* name; int width; int height; };
  for (const Size s : {Size{"back640.bmp", 640, 480}, Size{"back800.bmp", 800, 600},
                       Size{"back1024.bmp", 1024, 768}, Size{"back1600.bmp", 1600, 1200}}) {
    // Uncompressed, as the extension says: the window waits for this picture at start-up.
    SaveImage(DrawBackground(s.width, s.height).convertToFormat(QImage::Format_RGB888), bitmapFolder / s.name, "BMP");
  }
}

}  // namespace datatool
