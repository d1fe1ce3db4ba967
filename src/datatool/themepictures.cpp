/*
 * Draws the sidebar's domain pictures and its logo with Qt and saves them as PNG data under .dbi
 * names. Each domain picture is a vertical gradient from a hue derived from the domain number down
 * to white. An emblem sits at its upper right, drawn by the drawing function that kEmblems holds
 * for that domain. The emblem functions expect DrawThemePicture to have already moved the
 * painter's origin to the emblem's centre and set the pen and the translucent fill; several of
 * them change the brush while drawing. WriteThemePictures creates the folder, then writes one
 * picture per domain and finally the logo.
 */
#include "datatool/themepictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <string>

#include "datatool/imagefile.h"
#include "store/categorytables.h"

namespace datatool {
namespace {

constexpr int kThemeWidth = 150;
constexpr int kThemeHeight = 90;
// Every emblem is drawn in a 40 × 40 box around the origin.
constexpr double kEmblem = 20;

// Two triangles meeting at the origin, drawn as one six-point polygon.
void Hourglass(QPainter& p) {
  p.drawPolygon(QPolygonF({QPointF(-12, -18), QPointF(12, -18), QPointF(0, 0), QPointF(12, 18),
                           QPointF(-12, 18), QPointF(0, 0)}));
}

void Palette(QPainter& p) {
  p.drawEllipse(QPointF(0, 0), 18, 13);
  p.setBrush(Qt::white);
  // Four white dots, each 7 px to the right of the last, alternating between y -4 and +1.
  for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(-10 + 7 * k, -4 + (k % 2) * 5), 2.5, 2.5);
}

void Atom(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 3; ++k) {
    // save/restore keeps each rotation from adding to the next, so the three orbits stand at 0, 60
    // and 120 degrees.
    p.save();
    p.rotate(60 * k);
    p.drawEllipse(QPointF(0, 0), 18, 6);
    p.restore();
  }
  // The nucleus is filled solid with the pen colour, after the unfilled orbits.
  p.setBrush(p.pen().color());
  p.drawEllipse(QPointF(0, 0), 3, 3);
}

void Globe(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 18, 18);
  p.drawEllipse(QPointF(0, 0), 8, 18);
  p.drawLine(QPointF(-18, 0), QPointF(18, 0));
  p.drawLine(QPointF(-15, -9), QPointF(15, -9));
  p.drawLine(QPointF(-15, 9), QPointF(15, 9));
}

void Temple(QPainter& p) {
  p.drawPolygon(QPolygonF({QPointF(-18, -8), QPointF(0, -18), QPointF(18, -8)}));
  for (int k = 0; k < 4; ++k) p.drawRect(QRectF(-15 + 9 * k, -5, 4, 18));
  p.drawRect(QRectF(-18, 14, 36, 4));
}

void Gear(QPainter& p) {
  QPolygonF teeth;
  for (int k = 0; k < 32; ++k) {
    // (k / 2) % 2 runs 0,0,1,1,0,0,…, so the points go in pairs at radius 18 and then 13.
    // Thirty-two steps of π/16 make a full turn, giving eight teeth of four corners each.
    const double radius = (k / 2) % 2 == 0 ? 18 : 13;
    const double angle = k * M_PI / 16;
    teeth << QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  p.drawPolygon(teeth);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(0, 0), 5, 5);
}

void Wheel(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 17, 17);
  for (int k = 0; k < 8; ++k) {
    const double angle = k * M_PI / 4;
    p.drawLine(QPointF(0, 0), QPointF(17 * std::cos(angle), 17 * std::sin(angle)));
  }
}

void Screen(QPainter& p) {
  p.drawRect(QRectF(-18, -16, 36, 24));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-14, -12, 28, 16));
  p.setBrush(p.pen().color());
  p.drawRect(QRectF(-3, 8, 6, 6));
  p.drawRect(QRectF(-11, 14, 22, 3));
}

void Star(QPainter& p) {
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? 19 : 8;
    // Ten points 36 degrees apart alternate between radius 19 and 8. The start at -π/2 puts the
    // first tip straight up, because y grows downward.
    const double angle = -M_PI / 2 + k * M_PI / 5;
    star << QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  p.drawPolygon(star);
}

void Ring(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 15, 15);
}

using Emblem = void (*)(QPainter&);
// By domain number: none, history, arts, sciences, geography, politics and
// society, technology, transport, computing, miscellany.
constexpr Emblem kEmblems[store::kDomainCount] = {Ring, Hourglass, Palette, Atom,   Globe,
                                                  Temple, Gear, Wheel, Screen, Star};

// A wash in the domain's own hue that fades to white at the foot, where the
// sidebar's lines begin.
QImage DrawThemePicture(int domain) {
  // No initial fill is needed: fillRect below covers the whole image.
  QImage image(kThemeWidth, kThemeHeight, QImage::Format_RGB32);
  // The hue steps 36 degrees per domain, from 0 to 324 over the ten domains, so no two domains
  // share a hue. Domain 0 gets saturation 0, a plain light grey; domain 3, for example, gets hue
  // 108, saturation 70, value 235.
  const QColor hue = QColor::fromHsv(domain * 36, domain == 0 ? 0 : 70, 235);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, 0, kThemeHeight);
  wash.setColorAt(0.0, hue);
  wash.setColorAt(1.0, Qt::white);
  painter.fillRect(image.rect(), wash);
  // This moves the origin to x = 150 − 20 − 14 = 116, y = 30, so the emblem's 40 × 40 box spans x
  // 96 to 136 and y 10 to 50.
  painter.translate(kThemeWidth - kEmblem - 14, kEmblem + 10);
  const QColor ink = hue.darker(200);
  painter.setPen(QPen(ink, 2));
  // The fill is the ink at alpha 90 of 255, so filled emblems show the wash through them; Ring,
  // Atom, Globe and Wheel clear the brush and draw outlines only.
  painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 90));
  // The domain indexes the table directly, so it must lie in 0..kDomainCount − 1.
  kEmblems[domain](painter);
  return image;
}

// An open book under an arc, in the sidebar's link blue.
QImage DrawLogo() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor blue(30, 60, 160);
  painter.setPen(QPen(blue, 2));
  painter.setBrush(QColor(220, 228, 250));
  // Two pages mirrored about the spine at x = 32; their outer edges fall at x 8 and 56.
  for (const double side : {-1.0, 1.0}) {
    painter.drawPolygon(QPolygonF({QPointF(32, 24), QPointF(32 + side * 24, 18), QPointF(32 + side * 24, 40),
                                   QPointF(32, 44)}));
  }
  painter.setBrush(Qt::NoBrush);
  // Qt angles are in sixteenths of a degree, so this arc runs counter-clockwise from 20° to 160°,
  // across the top of the ellipse.
  painter.drawArc(QRectF(12, 4, 40, 30), 20 * 16, 140 * 16);
  return image;
}

}  // namespace

void WriteThemePictures(const std::filesystem::path& dataFolder) {
  // The folder is created first, so that each SaveImage has a place to write.
  std::filesystem::create_directories(dataFolder);
  for (int domain = 0; domain < store::kDomainCount; ++domain)
    SaveImage(DrawThemePicture(domain), dataFolder / ("theme" + std::to_string(domain) + ".dbi"), "PNG");
  SaveImage(DrawLogo(), dataFolder / "logo.dbi", "PNG");
}

}  // namespace datatool
