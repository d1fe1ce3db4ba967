/*
 * Draws the exposé assistant's 56 × 64 notepad picture in memory with Qt: a cream pad with red
 * binding rings and outline lines. It is saved as PNG under the name rm.dbi.
 */
#include "datatool/exposepicture.h"

#include <QImage>
#include <QPainter>

#include "datatool/imagefile.h"

namespace datatool {
namespace {

constexpr int kWidth = 56;
constexpr int kHeight = 64;

QImage DrawNotepad() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 90, 110), 1.5));
  painter.setBrush(QColor(250, 246, 225));
  painter.drawRoundedRect(QRectF(6.5, 6.5, 42, 52), 3, 3);
  painter.setBrush(QColor(180, 50, 50));
  // Four rings sit centred on the pad's top edge at y = 6.5, 9 px apart, from x = 14 to x = 41.
  for (int ring = 0; ring < 4; ++ring) painter.drawEllipse(QPointF(14 + 9 * ring, 6.5), 2.5, 2.5);
  // Headings flush, their entries indented one and two steps.
  const int indents[] = {0, 1, 2, 2, 1, 0, 1};
  painter.setPen(QPen(QColor(40, 70, 150), 2));
  for (int line = 0; line < 7; ++line) {
    // Each indent step is 7 px and each line is 6 px below the last. The third line, at indent 2,
    // starts at x = 26, y = 28. Headings end at x = 40 and entries at x = 43.
    const double x = 12 + 7 * indents[line], y = 16 + 6 * line;
    painter.drawLine(QPointF(x, y), QPointF(indents[line] == 0 ? 40 : 43, y));
  }
  return image;
}

}  // namespace

void WriteExposePicture(const std::filesystem::path& smallBitmapFolder) {
  SaveImage(DrawNotepad(), smallBitmapFolder / "rm.dbi", "PNG");
}

}  // namespace datatool
