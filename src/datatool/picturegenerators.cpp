/*
 * Draws the pictures that documents, slide shows and page spots name, choosing a drawing by the
 * start of the name, and saves each one with a thumbnail. WriteDocumentPictures and
 * WriteSlidePictures collect names from image, diagram and slide-show documents and pass them to
 * WritePicture. WritePicture looks up a PictureKind in kKinds, has Draw paint it on an image of
 * that kind's size, and hands the result to SavePicture. Every drawing takes one random state
 * seeded from the name and advances it call by call, so the order of random draws inside a drawing
 * fixes its look.
 */
#include "datatool/picturegenerators.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/cp1252.h"
#include "datatool/imagefile.h"
#include "datatool/seededrandom.h"
#include "datatool/slidepictures.h"
#include "datatool/slidescript.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

// Thumbnails fit inside a 120×120 square; kQuality is passed to SaveImage for both files.
constexpr int kThumbnailBox = 120;
constexpr int kQuality = 85;

// A point within ±`dx`, ±`dy` of `at`; x is drawn first, whatever order the
// compiler gives to function arguments.
QPointF Around(std::uint32_t& state, QPointF at, double dx, double dy) {
  const double x = RandomBetween(state, -dx, dx);
  return at + QPointF(x, RandomBetween(state, -dy, dy));
}

// A closed, smooth outline through `points`: curves run between the midpoints.
QPainterPath SmoothOutline(const QList<QPointF>& points) {
  QPainterPath path;
  // points must not be empty, since the start is the midpoint of the last and first points.
  const qsizetype n = points.size();
  path.moveTo((points[n - 1] + points[0]) / 2);
  // Each point is a control point and the curves join at midpoints, so the outline passes near the
  // points but not through them, with no corners. With points A, B, C it starts at (C+A)/2, curves
  // via A to (A+B)/2, via B to (B+C)/2 and via C back to the start.
  for (qsizetype k = 0; k < n; ++k) path.quadTo(points[k], (points[k] + points[(k + 1) % n]) / 2);
  path.closeSubpath();
  return path;
}

QList<QPointF> Blob(QPointF centre, double radius, int corners, std::uint32_t& seed) {
  QList<QPointF> points;
  for (int k = 0; k < corners; ++k) {
    // Corners are evenly spaced in angle, each radius is scaled by 0.7 to 1.15 and y is squashed
    // to 0.8, giving a wide, irregular island.
    const double angle = 2 * M_PI * k / corners;
    const double r = radius * RandomBetween(seed, 0.7, 1.15);
    points << centre + QPointF(r * std::cos(angle), r * 0.8 * std::sin(angle));
  }
  return points;
}

void DrawRiver(QPainter& p, QPointF source, QPointF mouth, std::uint32_t& seed) {
  QPainterPath river(source);
  constexpr int kBends = 7;
  // The river has kBends straight stretches, and every bend, the last one included, moves up to 14
  // pixels, so the river ends near the mouth rather than on it.
  for (int k = 1; k <= kBends; ++k) {
    const QPointF along = source + (mouth - source) * (double(k) / kBends);
    river.lineTo(Around(seed, along, 14, 14));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 100, 190), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(river);
}

void DrawMountains(QPainter& p, QPointF centre, double spread, std::uint32_t& seed) {
  p.setPen(QPen(QColor(120, 80, 40), 1.5));
  p.setBrush(QColor(190, 150, 100));
  for (int k = 0; k < 5; ++k) {
    // Five peaks with feet within ±spread across and ±spread/2 down, each a triangle 2 × size wide
    // and high, with size from 8 to 14.
    const QPointF foot = Around(seed, centre, spread, spread / 2);
    const double size = RandomBetween(seed, 8, 14);
    p.drawPolygon(QPolygonF({foot + QPointF(-size, size), foot + QPointF(0, -size), foot + QPointF(size, size)}));
  }
}

void DrawCompass(QPainter& p, QPointF at) {
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(200, 40, 40));
  p.drawPolygon(QPolygonF({at + QPointF(0, -22), at + QPointF(7, 0), at + QPointF(-7, 0)}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({at + QPointF(0, 22), at + QPointF(7, 0), at + QPointF(-7, 0)}));
}

// Land in the sea with a river from the heights to the coast, towns as dots.
void DrawMap(QPainter& p, QSize size, std::uint32_t& seed) {
  // All random draws come from one state in a fixed order: coast, peaks, river end and bends, then
  // towns. Reordering them changes the map drawn for every existing name.
  const QPointF centre(size.width() * 0.5, size.height() * 0.52);
  const double radius = std::min(size.width(), size.height()) * 0.42;
  p.fillRect(QRect(QPoint(), size), QColor(170, 205, 230));
  const auto coast = Blob(centre, radius, 18, seed);
  p.setPen(QPen(QColor(90, 80, 50), 2));
  p.setBrush(QColor(226, 216, 168));
  p.drawPath(SmoothOutline(coast));
  const QPointF heights = centre + QPointF(radius * -0.3, radius * -0.2);
  DrawMountains(p, heights, radius * 0.25, seed);
  // The cast truncates 0 to 17.99 down to an index from 0 to 17, one of the 18 coast corners,
  // where the river ends.
  DrawRiver(p, heights, coast[static_cast<qsizetype>(RandomBetween(seed, 0, 17.99))], seed);
  p.setPen(QPen(QColor(60, 20, 20), 1));
  p.setBrush(QColor(200, 30, 30));
  for (int k = 0; k < 6; ++k) p.drawEllipse(Around(seed, centre, 0.6 * radius, 0.45 * radius), 4, 4);
  // The compass near the top-right corner and the 100-pixel scale bar at the bottom-left do not
  // use the seed.
  DrawCompass(p, QPointF(size.width() - 30, 34));
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(QPointF(20, size.height() - 20), QPointF(120, size.height() - 20));
}

// A wandering crest line that keeps coming back towards `base`.
QPolygonF Ridge(QSize size, double base, double rise, std::uint32_t& seed) {
  QPolygonF ridge;
  // The polygon starts and ends at the bottom corners, so filling it paints everything below the
  // crest.
  ridge << QPointF(0, size.height());
  double y = base;
  for (int x = 0; x <= size.width(); x += 16) {
    // Each step moves y by up to ±rise and pulls it back by 8% of its distance to base: at base
    // 100 and y 140 the pull is −3.2, so the crest wanders but keeps returning.
    y += RandomBetween(seed, -rise, rise) + (base - y) * 0.08;
    ridge << QPointF(x, y);
  }
  ridge << QPointF(size.width(), size.height());
  return ridge;
}

// Ranges of mountains fading into the distance, the two farthest under snow.
void DrawPanorama(QPainter& p, QSize size, std::uint32_t& seed) {
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0.0, QColor(70, 120, 200));
  sky.setColorAt(0.6, QColor(200, 225, 245));
  p.fillRect(QRect(QPoint(), size), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 180));
  p.drawEllipse(QPointF(size.width() * 0.8, size.height() * 0.14), 50, 50);
  const std::array<QColor, 4> tints = {QColor(150, 160, 185), QColor(110, 125, 150), QColor(70, 110, 80),
                                       QColor(40, 80, 50)};
  for (int layer = 0; layer < 4; ++layer) {
    // Layers go from back to front, with bases at 38%, 52%, 66% and 80% of the height and rises of
    // 40, 32, 24 and 16, so nearer ranges, drawn later, cover the feet of farther ones.
    const double base = size.height() * (0.38 + 0.14 * layer);
    const double rise = 40.0 - 8 * layer;
    const QPolygonF ridge = Ridge(size, base, rise, seed);
    p.setBrush(tints[layer]);
    p.drawPolygon(ridge);
    // Only layers 0 and 1 get snow. The fill is clipped to the ridge shape and covers rows above
    // base − rise, so at height 1000 layer 0 whitens its peaks above row 340.
    if (layer > 1) continue;
    QPainterPath shape;
    shape.addPolygon(ridge);
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, size.width(), base - rise), QColor(248, 250, 255));
    p.restore();
  }
}

// A head and shoulders in an oval frame: hair, beard and coat vary by sitter.
void DrawPortrait(QPainter& p, QSize size, std::uint32_t& seed) {
  const double w = size.width();
  const double h = size.height();
  p.fillRect(QRect(QPoint(), size), QColor(110, 70, 40));
  const QRectF oval(w * 0.08, h * 0.06, w * 0.84, h * 0.88);
  QRadialGradient light(oval.center(), w * 0.5);
  light.setColorAt(0.0, QColor(235, 215, 170));
  light.setColorAt(1.0, QColor(170, 140, 95));
  p.setPen(QPen(QColor(200, 165, 60), 6));
  p.setBrush(light);
  p.drawEllipse(oval);
  // Clipping is set after the frame, so the coat, hair and face stay inside the oval while the
  // gold frame itself is drawn whole.
  p.setClipRegion(QRegion(oval.toRect(), QRegion::Ellipse));
  // The coat has a hue from 0 to 359 at fixed saturation and value. The hair keeps one brown hue
  // with saturation 0 to 120 and value 30 to 235, from dark to grey-white.
  const QColor coat = QColor::fromHsv(static_cast<int>(RandomBetween(seed, 0, 359)), 90, 60);
  const int grey = static_cast<int>(RandomBetween(seed, 30, 235));
  const QColor hair = QColor::fromHsv(30, static_cast<int>(RandomBetween(seed, 0, 120)), grey);
  const QPointF head(w * 0.5, h * 0.40);
  p.setPen(QPen(QColor(60, 40, 30), 2));
  p.setBrush(coat);
  p.drawEllipse(QPointF(w * 0.5, h * 0.95), w * 0.42, h * 0.3);
  p.setBrush(hair);
  p.drawEllipse(head + QPointF(0, -h * 0.03), w * RandomBetween(seed, 0.2, 0.27), h * 0.2);
  p.setBrush(QColor(238, 200, 165));
  p.drawEllipse(head, w * 0.16, h * 0.16);
  p.setBrush(QColor(50, 40, 35));
  for (const double side : {-1.0, 1.0}) p.drawEllipse(head + QPointF(side * w * 0.06, -h * 0.02), 3, 3);
  p.drawLine(head + QPointF(0, 0), head + QPointF(-3, h * 0.05));
  p.setBrush(hair);
  const QRectF beard(head.x() - w * 0.15, head.y() - h * 0.02, w * 0.3, h * 0.2);
  // Qt angles are in sixteenths of a degree, so starting at 180° and sweeping 180° fills the lower
  // half of the rectangle as a beard; it is drawn only when NextRandom returns below 0.5.
  if (NextRandom(seed) < 0.5) p.drawChord(beard, 180 * 16, 180 * 16);
  p.drawLine(head + QPointF(-w * 0.05, h * 0.085), head + QPointF(w * 0.05, h * 0.085));
  // Clipping is switched off so no later drawing on this painter is held to the oval.
  p.setClipping(false);
}

void DrawGrid(QPainter& p, QSize size, QColor line, int step) {
  p.setPen(QPen(line, 1));
  for (int x = 0; x < size.width(); x += step) p.drawLine(x, 0, x, size.height());
  for (int y = 0; y < size.height(); y += step) p.drawLine(0, y, size.width(), y);
}

// The principle of a piston machine on blueprint paper: a cylinder whose
// piston drives a crank and its flywheel, with pipes in and out.
void DrawMachine(QPainter& p, QSize size, std::uint32_t& seed) {
  p.fillRect(QRect(QPoint(), size), QColor(25, 55, 115));
  DrawGrid(p, size, QColor(45, 80, 145), 20);
  const double h = size.height();
  const QColor ink(230, 240, 255);
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::NoBrush);
  const QRectF cylinder(60, h * 0.35, 220, h * 0.3);
  p.drawRect(cylinder);
  // The piston stands 20 + stroke × 120 pixels into the cylinder, from 56 to 92 for stroke 0.3 to
  // 0.6.
  const double stroke = RandomBetween(seed, 0.3, 0.6);
  const QRectF piston(cylinder.left() + 20 + stroke * 120, cylinder.top() + 6, 36, cylinder.height() - 12);
  p.setBrush(QColor(120, 170, 230));
  p.drawRect(piston);
  // The axle sits 190 pixels past the cylinder. The rod runs from a point 40 pixels past the
  // cylinder to the crank pin at a random angle, and the flywheel circle has radius crank + 40 =
  // 90.
  const QPointF axle(cylinder.right() + 190, h * 0.5);
  const double crank = 50;
  const double angle = RandomBetween(seed, 0, 2 * M_PI);
  const QPointF pin = axle + QPointF(crank * std::cos(angle), crank * std::sin(angle));
  p.drawLine(QPointF(piston.right(), h * 0.5), QPointF(cylinder.right() + 40, h * 0.5));
  p.drawLine(QPointF(cylinder.right() + 40, h * 0.5), pin);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(axle, crank + 40, crank + 40);
  p.drawEllipse(axle, 8, 8);
  p.drawLine(axle, pin);
  // An orange and a light-blue pipe rise 70 pixels from the cylinder top, 40 and 150 pixels from
  // its left end.
  p.setPen(QPen(QColor(255, 170, 80), 6));
  p.drawLine(QPointF(cylinder.left() + 40, cylinder.top()), QPointF(cylinder.left() + 40, cylinder.top() - 70));
  p.setPen(QPen(QColor(140, 220, 255), 6));
  p.drawLine(QPointF(cylinder.left() + 150, cylinder.top()), QPointF(cylinder.left() + 150, cylinder.top() - 70));
}

// Bars on a ruled ground with a line that joins their tops.
void DrawChart(QPainter& p, QSize size, std::uint32_t& seed) {
  p.fillRect(QRect(QPoint(), size), Qt::white);
  const QRectF area(50, 30, size.width() - 80, size.height() - 70);
  p.setPen(QPen(QColor(215, 215, 215), 1));
  for (int k = 0; k <= 5; ++k) {
    const double y = area.top() + k * area.height() / 5;
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  // Truncating 0 to 3.99 gives 0 to 3, so a chart has 5 to 8 bars.
  const int bars = 5 + static_cast<int>(RandomBetween(seed, 0, 3.99));
  const double slot = area.width() / bars;
  QPolygonF tops;
  for (int k = 0; k < bars; ++k) {
    const double value = RandomBetween(seed, 0.2, 1.0) * area.height();
    // Each bar takes the middle 60% of its slot and stands on the bottom line, 20% to 100% of the
    // area high; its top centre becomes a point of the red line.
    const QRectF bar(area.left() + k * slot + slot * 0.2, area.bottom() - value, slot * 0.6, value);
    p.setPen(QPen(QColor(30, 60, 110), 1));
    // The hue steps by 15 per bar, from 200 up to 305 for an eighth bar.
    p.setBrush(QColor::fromHsv(200 + 15 * k, 150, 210));
    p.drawRect(bar);
    tops << QPointF(bar.center().x(), bar.top());
  }
  p.setPen(QPen(QColor(200, 60, 40), 2));
  p.drawPolyline(tops);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(area.bottomLeft(), area.bottomRight());
  p.drawLine(area.bottomLeft(), area.topLeft());
}

// A star with its planets on their orbits, in order, against the night.
void DrawOrbits(QPainter& p, QSize size, std::uint32_t& seed) {
  p.fillRect(QRect(QPoint(), size), QColor(8, 10, 35));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 255));
  // The 120 stars are scattered over the whole image around its centre.
  for (int k = 0; k < 120; ++k) {
    const QPointF star = Around(seed, QPointF(size.width(), size.height()) / 2, size.width() / 2.0,
                                size.height() / 2.0);
    p.drawEllipse(star, 0.8, 0.8);
  }
  const QPointF sun(40, size.height() / 2.0);
  QRadialGradient glow(sun, 60);
  glow.setColorAt(0.0, QColor(255, 250, 200));
  glow.setColorAt(1.0, QColor(255, 150, 0));
  p.setBrush(glow);
  p.drawEllipse(sun, 55, 55);
  struct Planet { double radius; QColor colour; };
  const std::array<Planet, 9> planets = {{{3, QColor(170, 160, 150)}, {5, QColor(230, 200, 140)},
                                          {5, QColor(70, 130, 220)},   {4, QColor(210, 90, 50)},
                                          {13, QColor(220, 180, 140)}, {11, QColor(230, 210, 150)},
                                          {8, QColor(150, 220, 230)},  {8, QColor(80, 110, 230)},
                                          {2, QColor(200, 190, 180)}}};
  // Orbits are spread evenly to the right of the sun, each with radius distance − 40, so the first
  // has radius 50. At width 640 the step is 530/9 ≈ 58.9 and the ninth orbit's radius is about
  // 521.
  const double step = (size.width() - 110.0) / planets.size();
  for (std::size_t k = 0; k < planets.size(); ++k) {
    const double distance = 90 + step * static_cast<double>(k);
    p.setPen(QPen(QColor(90, 90, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sun, distance - 40, distance - 40);
    // Planets lie within ±0.5 radian of the horizontal line through the sun, so they keep to a
    // band across the picture, in array order outward.
    const double angle = RandomBetween(seed, -0.5, 0.5);
    const QPointF at = sun + QPointF((distance - 40) * std::cos(angle), (distance - 40) * std::sin(angle));
    p.setPen(Qt::NoPen);
    p.setBrush(planets[k].colour);
    p.drawEllipse(at, planets[k].radius, planets[k].radius);
  }
}

using Drawing = void (*)(QPainter&, QSize, std::uint32_t&);

// A drawing, the size of its image and the file format of its full picture, used for names that
// start with prefix.
struct PictureKind {
  std::string_view prefix;
  Drawing draw;
  QSize size;
  const char* format;  // photographs and paintings compress best as JPEG
};

// The panorama is larger than any view, so it is scrolled; the portraits are
// smaller than every view, so they are centred.
// The scenes of slide shows are sized for the view, as slides are shown whole.
constexpr std::array<PictureKind, 12> kKinds = {{{"carte", DrawMap, QSize(480, 360), "PNG"},
                                                {"pano", DrawPanorama, QSize(1400, 1000), "JPEG"},
                                                {"portr", DrawPortrait, QSize(240, 300), "JPEG"},
                                                {"schem", DrawMachine, QSize(640, 440), "PNG"},
                                                {"graph", DrawChart, QSize(520, 360), "PNG"},
                                                {"orbit", DrawOrbits, QSize(640, 400), "PNG"},
                                                {"chat", DrawCastle, QSize(480, 340), "JPEG"},
                                                {"cote", DrawCoast, QSize(480, 340), "JPEG"},
                                                {"boisp", DrawSpringWood, QSize(480, 340), "JPEG"},
                                                {"boise", DrawSummerWood, QSize(480, 340), "JPEG"},
                                                {"boisa", DrawAutumnWood, QSize(480, 340), "JPEG"},
                                                {"boish", DrawWinterWood, QSize(480, 340), "JPEG"}}};

// The first entry whose prefix begins the name wins, so table order decides between overlapping
// prefixes. A name matching none throws SourceError naming the file and the picture's UTF-8 name.
const PictureKind& KindOf(const std::string& name, const std::filesystem::path& file) {
  for (const auto& kind : kKinds)
    if (name.starts_with(kind.prefix)) return kind;
  throw SourceError(file.string() + ": aucun dessin pour l'image « " + common::Cp1252ToUtf8(name) + " »");
}

QImage Draw(const PictureKind& kind, const std::string& name) {
  // The image starts with undefined pixels; each drawing in this file fills its whole background
  // first.
  QImage image(kind.size, QImage::Format_RGB32);
  // The state is seeded from the name alone, and every random draw of the drawing advances this
  // one variable.
  std::uint32_t seed = SeedOf(name);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  kind.draw(painter, kind.size, seed);
  return image;
}

}  // namespace

void SavePicture(const QImage& picture, const std::string& name, const char* format,
                 const std::filesystem::path& mediaFolder) {
  const std::string file = common::Cp1252ToUtf8(name) + ".dbi";
  // The full picture uses the kind's format and the thumbnail is always PNG; a 480×360 map becomes
  // 120×90.
  SaveImage(picture, mediaFolder / "bmp" / file, format, kQuality);
  SaveImage(picture.scaled(kThumbnailBox, kThumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation),
            mediaFolder / "smallbmp" / file, "PNG", kQuality);
}

void WritePicture(const std::string& name, const std::filesystem::path& source,
                  const std::filesystem::path& mediaFolder) {
  const PictureKind& kind = KindOf(name, source);
  SavePicture(Draw(kind, name), name, kind.format, mediaFolder);
}

void WriteDocumentPictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& mediaFolder) {
  for (const auto& source : documents) {
    const auto type = source.document.DocType;
    if (type != store::kImage && type != store::kDiagram) continue;
    // An image or diagram document must name its media; an empty name throws SourceError naming
    // the document's file.
    if (source.document.MediaName.empty())
      throw SourceError(source.file.string() + ": une image sans « Media »");
    WritePicture(source.document.MediaName, source.file, mediaFolder);
  }
}

void WriteSlidePictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& mediaFolder) {
  for (const auto& source : documents) {
    if (source.document.DocType != store::kSlideShow) continue;
    for (const auto& command : ReadSlideScript(source.document.Body))
      if (command.word == "bmp") WritePicture(command.argument, source.file, mediaFolder);
  }
}

}  // namespace datatool
