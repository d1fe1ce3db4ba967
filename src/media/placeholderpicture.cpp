/*
 * Draws the picture shown for one that cannot be read on a true-colour image, then reduces it to
 * an indexed image with a sixteen-entry palette. The background, folder and text colours are all
 * palette entries, so the reduction leaves those pixels' colours unchanged.
 */
#include "media/placeholderpicture.h"

#include <QPainter>

namespace media {
namespace {

// The sixteen colours of a plain VGA palette.
QList<QRgb> SixteenColours() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The folder spans x 60 to 140, centred across the 200-pixel image, with its tab on the left of
// the top edge and a line across at y 32.
void DrawFolder(QPainter& p) {
  p.setPen(QPen(QColor(128, 128, 0), 2));
  p.setBrush(QColor(255, 255, 0));
  p.drawPolygon(QPolygon({QPoint(60, 14), QPoint(92, 14), QPoint(100, 24), QPoint(140, 24), QPoint(140, 88),
                          QPoint(60, 88)}));
  p.drawLine(60, 32, 140, 32);
}

}  // namespace

QImage PlaceholderPicture() {
  // Drawn without smoothing so that every pixel keeps one of the sixteen colours.
  QImage image(kPlaceholderWidth, kPlaceholderHeight, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter painter(&image);
  DrawFolder(painter);
  QFont font("Arial");
  font.setPixelSize(20);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(QColor(255, 0, 0));
  // The text is centred on the whole image, so it runs across the folder.
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Erreur de lecture"));
  painter.end();
  // ThresholdDither maps each pixel to a palette entry without scattering dots, and the palette's
  // order fixes the colour indices of the result.
  return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
}

}  // namespace media
