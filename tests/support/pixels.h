#pragma once
// Looking at what a widget drew.
#include <QImage>
#include <optional>

namespace testsupport {

// The first pixel, row by row, in `colour`.
inline std::optional<QPoint> FindPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return QPoint(x, y);
  return std::nullopt;
}

}  // namespace testsupport
