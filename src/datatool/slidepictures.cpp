/*
 * Paints scenery with QPainter, taking every random choice from RandomBetween on a seed the caller
 * passes by reference, so one seed value always yields the same picture and the seed comes back
 * advanced. The castle draws its sky, bank and water, then the castle body twice: once upright,
 * and once from a copy of the starting seed, flipped about the waterline, clipped to the water and
 * faint. The coast lays sea, wave strokes, a cliff, a lighthouse and boats in that order. The four
 * woodland calls share one helper and differ only in the palette row they pick. Changing the order
 * or the number of random draws changes every later picture.
 */
#include "datatool/slidepictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "datatool/seededrandom.h"

namespace datatool {
namespace {

void DrawSky(QPainter& p, QSize size, QColor top, QColor horizon) {
  // The gradient ends at 70% of the height; below that, its default pad spread keeps the horizon
  // colour down to the bottom.
  QLinearGradient sky(0, 0, 0, size.height() * 0.7);
  sky.setColorAt(0, top);
  sky.setColorAt(1, horizon);
  p.fillRect(QRect(QPoint(), size), sky);
}

// A round tower with a conical slate roof, its foot at `foot`.
void DrawTower(QPainter& p, QPointF foot, double width, double height, QColor stone) {
  p.setPen(QPen(stone.darker(140), 1));
  p.setBrush(stone);
  // The body is centred on the foot and rises `height` above it.
  p.drawRect(QRectF(foot.x() - width / 2, foot.y() - height, width, height));
  p.setBrush(QColor(60, 70, 90));
  const double top = foot.y() - height;
  // The roof overhangs by 0.15 width on each side and is 1.3 widths tall; a 36-px tower gets a
  // roof 46.8 px wide and 46.8 px high.
  p.drawPolygon(QPolygonF({QPointF(foot.x() - width * 0.65, top), QPointF(foot.x(), top - width * 1.3),
                           QPointF(foot.x() + width * 0.65, top)}));
  p.setBrush(QColor(40, 40, 50));
  // A 6 by 10 opening sits 30% of the body's height below the roof line.
  p.drawRect(QRectF(foot.x() - 3, top + height * 0.3, 6, 10));
}

// DrawCastle calls this twice from the same seed value, so both calls must make the same random
// draws in the same order for the reflection to match.
void DrawCastleBody(QPainter& p, QSize size, double waterline, std::uint32_t& seed) {
  const double w = size.width();
  // The stone is a pale hue-40 tint whose saturation of 15 to 45 varies from castle to castle.
  const QColor stone = QColor::fromHsv(40, static_cast<int>(RandomBetween(seed, 15, 45)), 235);
  // The wall starts 15 to 30% and ends 70 to 85% across the picture.
  const double left = w * RandomBetween(seed, 0.15, 0.3);
  const double right = w * RandomBetween(seed, 0.7, 0.85);
  const double wall = RandomBetween(seed, 70, 110);
  p.setPen(QPen(stone.darker(140), 1));
  p.setBrush(stone);
  p.drawRect(QRectF(left, waterline - wall, right - left, wall));
  p.setBrush(QColor(50, 60, 80));
  // The roof is a trapezoid 45 px tall, with its top inset 25 px from each end of the wall.
  p.drawPolygon(QPolygonF({QPointF(left, waterline - wall), QPointF(left + 25, waterline - wall - 45),
                           QPointF(right - 25, waterline - wall - 45), QPointF(right, waterline - wall)}));
  p.setBrush(QColor(70, 80, 110));
  // Windows are placed every 32 px at 70% of the wall's height and stop 20 px short of its right
  // end.
  for (double x = left + 25; x < right - 20; x += 32) p.drawRect(QRectF(x, waterline - wall * 0.7, 10, 18));
  // As long as RandomBetween stays between 0 and 3, there are at least two towers, so the divisor
  // `towers - 1` below is never zero.
  const int towers = 2 + static_cast<int>(RandomBetween(seed, 0, 3));
  for (int k = 0; k < towers; ++k) {
    // Towers are spread evenly and include both ends: with three towers, x is left, the midpoint
    // and right.
    const double x = left + (right - left) * k / (towers - 1);
    // Each tower rises 20 to 60 px above the wall.
    DrawTower(p, QPointF(x, waterline), RandomBetween(seed, 30, 42), wall + RandomBetween(seed, 20, 60), stone);
  }
}

}  // namespace

void DrawCastle(QPainter& p, QSize size, std::uint32_t& seed) {
  DrawSky(p, size, QColor(90, 140, 210), QColor(215, 230, 245));
  // The castles stand on the waterline at 68% of the height, and the reflection fills the water
  // below it.
  const double waterline = size.height() * 0.68;
  // A 30-px green bank lies just above the water.
  p.fillRect(QRectF(0, waterline - 30, size.width(), 30), QColor(90, 130, 70));
  p.fillRect(QRectF(0, waterline, size.width(), size.height() - waterline), QColor(70, 110, 160));
  // The reflection is the same castle drawn upside down, faint, from the
  // same seed.
  std::uint32_t mirrored = seed;
  // This call advances `seed`, while `mirrored` still holds the starting value, so the second call
  // repeats the same draws.
  DrawCastleBody(p, size, waterline, seed);
  p.save();
  // The clip keeps the flipped castle out of the sky above the waterline.
  p.setClipRect(QRectF(0, waterline, size.width(), size.height() - waterline));
  // Together with the scale, this maps y to 2·waterline − y: a wall top 80 px above the water
  // lands 80 px below it.
  p.translate(0, 2 * waterline);
  p.scale(1, -1);
  p.setOpacity(0.3);
  DrawCastleBody(p, size, waterline, mirrored);
  // Restoring the painter drops the clip, the transform and the opacity, so later drawing is
  // unaffected.
  p.restore();
}

void DrawCoast(QPainter& p, QSize size, std::uint32_t& seed) {
  const double w = size.width();
  const double h = size.height();
  DrawSky(p, size, QColor(70, 130, 210), QColor(230, 240, 250));
  // The horizon falls between 45% and 55% of the height.
  const double horizon = h * RandomBetween(seed, 0.45, 0.55);
  p.fillRect(QRectF(0, horizon, w, h - horizon), QColor(30, 100, 160));
  p.setPen(QPen(QColor(230, 240, 255, 150), 1.5));
  // Thirty 12-px half-transparent strokes mark the waves, each at least 5 px below the horizon.
  for (int k = 0; k < 30; ++k) {
    const double x = RandomBetween(seed, 0, w);
    const double y = RandomBetween(seed, horizon + 5, h);
    p.drawLine(QPointF(x, y), QPointF(x + 12, y));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 150, 110));
  // The cliff's foot begins 55 to 70% across and slopes up to the right edge.
  const double cliff = w * RandomBetween(seed, 0.55, 0.7);
  p.drawPolygon(QPolygonF({QPointF(cliff, h), QPointF(cliff + 30, horizon - 60), QPointF(w, horizon - 80), QPointF(w, h)}));
  p.setBrush(QColor(90, 140, 70));
  // The grass is a thin band that follows the cliff top.
  p.drawPolygon(QPolygonF({QPointF(cliff + 25, horizon - 55), QPointF(cliff + 30, horizon - 66), QPointF(w, horizon - 86),
                           QPointF(w, horizon - 74)}));
  // The lighthouse stands on the cliff 70 px from its edge.
  const QPointF lighthouse(cliff + 70, horizon - 64);
  // Four 20-px bands are stacked upward and alternate white and red, white at the foot.
  for (int band = 0; band < 4; ++band) {
    p.setBrush(band % 2 ? QColor(200, 40, 40) : Qt::white);
    p.drawRect(QRectF(lighthouse.x() - 9, lighthouse.y() - 20 * (band + 1), 18, 20));
  }
  p.setBrush(QColor(255, 230, 120));
  // The lamp sits 88 px up, just above the 80-px tower.
  p.drawEllipse(lighthouse + QPointF(0, -88), 8, 8);
  const int boats = 1 + static_cast<int>(RandomBetween(seed, 0, 3));
  for (int k = 0; k < boats; ++k) {
    // Boats stay left of the cliff and below the horizon, with room for their 50-px hulls.
    const QPointF hull(RandomBetween(seed, 30, cliff - 60), RandomBetween(seed, horizon + 15, h - 30));
    p.setBrush(QColor(110, 60, 30));
    p.drawPolygon(QPolygonF({hull, hull + QPointF(50, 0), hull + QPointF(42, 10), hull + QPointF(8, 10)}));
    p.setBrush(QColor(250, 250, 240));
    p.drawPolygon(QPolygonF({hull + QPointF(24, -2), hull + QPointF(24, -45), hull + QPointF(46, -2)}));
  }
}

namespace {

void DrawWoodland(QPainter& p, QSize size, std::uint32_t& seed, std::size_t season) {
  struct Season {
    QColor ground, leaves, sky;
  };
  // Rows are spring, summer, autumn and winter, in the order of the four public wrappers; `season`
  // must be 0 to 3.
  static const std::array<Season, 4> kSeasons = {{{QColor(120, 170, 80), QColor(150, 210, 120), QColor(150, 200, 240)},
                                                  {QColor(100, 150, 60), QColor(40, 120, 40), QColor(90, 160, 230)},
                                                  {QColor(150, 120, 60), QColor(210, 120, 40), QColor(180, 190, 200)},
                                                  {QColor(240, 245, 250), QColor(235, 240, 245), QColor(200, 210, 225)}}};
  const Season& look = kSeasons[season];
  DrawSky(p, size, look.sky, look.sky.lighter(120));
  const double ground = size.height() * 0.7;
  p.fillRect(QRectF(0, ground, size.width(), size.height() - ground), look.ground);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 14; ++k) {
    const double x = RandomBetween(seed, 0, size.width());
    const double foot = ground + RandomBetween(seed, -10, 60);
    // Trees whose foot lies lower are drawn taller, as if nearer: a draw of 120 with the foot at
    // 350 of 400 px gives 105 px.
    const double height = RandomBetween(seed, 90, 180) * foot / size.height();
    p.setBrush(QColor(90, 60, 35));
    p.drawRect(QRectF(x - 5, foot - height, 10, height));
    // QColor::darker with a factor below 100 lightens, so the crowns vary both ways around the
    // palette colour.
    p.setBrush(look.leaves.darker(static_cast<int>(RandomBetween(seed, 90, 130))));
    p.drawEllipse(QPointF(x, foot - height), height * 0.35, height * 0.4);
  }
}

}  // namespace

void DrawSpringWood(QPainter& p, QSize size, std::uint32_t& seed) { DrawWoodland(p, size, seed, 0); }
void DrawSummerWood(QPainter& p, QSize size, std::uint32_t& seed) { DrawWoodland(p, size, seed, 1); }
void DrawAutumnWood(QPainter& p, QSize size, std::uint32_t& seed) { DrawWoodland(p, size, seed, 2); }
void DrawWinterWood(QPainter& p, QSize size, std::uint32_t& seed) { DrawWoodland(p, size, seed, 3); }

}  // namespace datatool
