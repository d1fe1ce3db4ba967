/*
 * Paints one atlas picture and saves it. WriteAtlasPicture chooses the sky, Paris or Earth
 * drawing. Outlines pass through Project via Projected, so they fall on the same pixels as the
 * labels. The Earth drawing unites the land outlines and takes the seas away, then paints that
 * shape in the style of the layer. One seed, taken from the picture's name, is passed by reference
 * to every random draw, so the picture depends on the order of those draws.
 */
#include "datatool/atlaspictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "datatool/atlasgeography.h"
#include "datatool/picturegenerators.h"
#include "datatool/seededrandom.h"
#include "datatool/skycatalogue.h"

namespace datatool {
namespace {

// The same numbers as AtlasPicture::layer.
enum Layer { kPolitical = 0, kPhysical = 1, kNight = 2 };

QPointF At(const Atlas& atlas, GeoPoint point) {
  const PixelPoint p = Project(atlas, point);
  return {p.x, p.y};
}

// Long edges are cut into steps of a degree at most, so that they bend with
// the parallels and meridians as the projection bends them.
QPolygonF Projected(const Atlas& atlas, const GeoLine& line) {
  QPolygonF polygon;
  for (std::size_t k = 0; k < line.size(); ++k) {
    // The index wraps, so each point is joined to the next one. Steps come from the larger
    // difference in degrees, truncated: from (0, 45) to (3.5, 46) gives 3 points, at t = 0, 1/3
    // and 2/3. The last point gets one step and adds only itself, so an open line stays open.
    const GeoPoint from = line[k], to = line[(k + 1) % line.size()];
    const int steps = k + 1 < line.size() ? std::max(1, static_cast<int>(std::max(std::abs(to.lon - from.lon),
                                                                                   std::abs(to.lat - from.lat)))) : 1;
    for (int s = 0; s < steps; ++s) {
      const double t = double(s) / steps;
      polygon << At(atlas, {from.lon + (to.lon - from.lon) * t, from.lat + (to.lat - from.lat) * t});
    }
  }
  return polygon;
}

QPainterPath Area(const Atlas& atlas, const std::vector<GeoLine>& outlines) {
  QPainterPath area;
  for (GeoLine outline : outlines) {
    // The first point is repeated at the end so that the closing edge is also cut into one-degree
    // steps. The union with the earlier pieces makes overlapping outlines harmless.
    outline.push_back(outline.front());
    QPainterPath piece;
    piece.addPolygon(Projected(atlas, outline));
    piece.closeSubpath();
    area = area.united(piece);
  }
  return area;
}

// A closed outline with its corners rounded off, for areas drawn from few points.
QPainterPath Smooth(const QPolygonF& points) {
  QPainterPath path;
  const qsizetype n = points.size();
  // Starts halfway along the closing edge. Each point then serves as the control of a curve from
  // one edge midpoint to the next, so the outline passes near the given points, not through them.
  path.moveTo((points[n - 1] + points[0]) / 2);
  for (qsizetype k = 0; k < n; ++k) path.quadTo(points[k], (points[k] + points[(k + 1) % n]) / 2);
  path.closeSubpath();
  return path;
}

QPen Pen(QColor colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// Meridians and parallels every `step` degrees, under the land.
void DrawGraticule(QPainter& p, const Atlas& atlas, double step, QColor colour) {
  p.setPen(Pen(colour, 1));
  p.setBrush(Qt::NoBrush);
  // Lines cover longitudes -40 to 70 and latitudes 20 to 80, with a point every degree.
  for (double lon = -40; lon <= 70; lon += step) {
    GeoLine meridian;
    for (double lat = 20; lat <= 80; lat += 1) meridian.push_back({lon, lat});
    p.drawPolyline(Projected(atlas, meridian));
  }
  for (double lat = 20; lat <= 80; lat += step) {
    GeoLine parallel;
    for (double lon = -40; lon <= 70; lon += 1) parallel.push_back({lon, lat});
    p.drawPolyline(Projected(atlas, parallel));
  }
}

// Land pixels of one colour reached from `from` without crossing another colour.
void Fill(QImage& image, QPoint from, QRgb target, QRgb colour) {
  // A four-way flood fill with an explicit stack. Pixels off the image or not of the target colour
  // stop it, and so does a starting point that lies on the sea or on a cut.
  if (!image.rect().contains(from) || image.pixel(from) != target) return;
  std::vector<QPoint> stack = {from};
  while (!stack.empty()) {
    const QPoint at = stack.back();
    stack.pop_back();
    if (!image.rect().contains(at) || image.pixel(at) != target) continue;
    image.setPixel(at, colour);
    stack.insert(stack.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
  }
}

constexpr std::array<QRgb, 6> kCountryColours = {qRgb(246, 222, 150), qRgb(212, 230, 170), qRgb(244, 196, 186),
                                                 qRgb(222, 204, 234), qRgb(248, 212, 160), qRgb(196, 226, 214)};

// The countries in flat colours: the land is cut along the borders and each
// country filled from a point inside it; the cuts then take the colour of
// their neighbours so that no seam shows under the borders drawn later.
// The countries are filled on a canvas larger than the picture, so that a
// country whose inside lies off the picture still takes its colour.
QImage CountryColours(const Atlas& atlas, const Geography& g, const QPainterPath& land) {
  // The margin adds 700 pixels on each side, so a 1000 × 1000 map is filled on a 2400 × 2400
  // canvas.
  constexpr int kMargin = 700;
  // Land that no country claims keeps a neutral tint.
  const QRgb sea = qRgb(0, 0, 0), unclaimed = qRgb(238, 234, 222), cut = qRgb(1, 1, 1);
  QImage mask(atlas.width + 2 * kMargin, atlas.height + 2 * kMargin, QImage::Format_RGB32);
  mask.fill(sea);
  QPainter p(&mask);
  p.translate(kMargin, kMargin);
  p.fillPath(land, QColor(unclaimed));
  // Borders are drawn two pixels wide in the cut colour, which keeps each flood fill inside its
  // own country.
  p.setPen(QPen(QColor(cut), 2));
  for (const GeoLine& border : g.borders) p.drawPolyline(Projected(atlas, border));
  p.end();
  // A second seed inside an already filled country finds no unclaimed pixel and changes nothing.
  for (const CountrySeed& country : g.countries)
    Fill(mask, At(atlas, country.inside).toPoint() + QPoint(kMargin, kMargin), unclaimed,
         kCountryColours[static_cast<std::size_t>(country.colour)]);
  // Each pass gives a cut pixel the colour of its first neighbour that is land, checking left, up,
  // right and down. Pixels filled earlier in the same pass feed later ones, so three passes close
  // seams a few pixels wide. Cut pixels that touch only the sea keep the cut colour.
  for (int pass = 0; pass < 3; ++pass)
    for (int y = 1; y + 1 < mask.height(); ++y)
      for (int x = 1; x + 1 < mask.width(); ++x)
        if (mask.pixel(x, y) == cut)
          for (const QPoint d : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
            if (const QRgb next = mask.pixel(x + d.x(), y + d.y()); next != cut && next != sea) {
              mask.setPixel(x, y, next);
              break;
            }
  // Cuts the margin away, back to the picture's own size.
  return mask.copy(kMargin, kMargin, atlas.width, atlas.height);
}

// Speckled darkness for the night view: coarse noise blown up smoothly.
QImage Texture(QSize size, QColor base, int spread, std::uint32_t& seed) {
  // The noise grid is a sixth of the size plus one, so 1000 × 1000 gives 167 × 167. Each cell
  // moves all three channels by the same amount. Smooth scaling blends the cells.
  QImage noise(size / 6 + QSize(1, 1), QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      const int d = static_cast<int>(RandomBetween(seed, -spread, spread));
      noise.setPixel(x, y, qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                                std::clamp(base.blue() + d, 0, 255)));
    }
  return noise.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Leaves the painter with no pen and the gradient as its brush, so later drawing has to set its
// own.
void Glow(QPainter& p, QPointF at, double radius, QColor colour) {
  QRadialGradient glow(at, radius);
  glow.setColorAt(0.0, colour);
  QColor faint = colour;
  faint.setAlpha(0);
  glow.setColorAt(1.0, faint);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(at, radius, radius);
}

// Lights scattered over `where`, as the lesser towns and villages show at night.
void ScatterLights(QPainter& p, const QPainterPath& where, int count, double radius, std::uint32_t& seed) {
  // Points are drawn from the bounding box, and those outside the path are dropped, so `count` is
  // the number of tries, not of lights.
  const QRectF box = where.boundingRect();
  for (int k = 0; k < count; ++k) {
    const double x = RandomBetween(seed, box.left(), box.right());
    const QPointF at(x, RandomBetween(seed, box.top(), box.bottom()));
    if (where.contains(at)) Glow(p, at, RandomBetween(seed, 0.5, 1.0) * radius, QColor(255, 190, 100, 90));
  }
}

void DrawTownLights(QPainter& p, const AtlasPicture& picture, double scale) {
  // The halo's radius is 3 + 4·weight and the core's is 1 + weight, both times `scale`. A capital
  // at scale 1.6 gets a halo of 24 pixels and a core of 6.4.
  for (const auto& [place, weight] : picture.towns) {
    const QPointF at = At(picture.atlas, place);
    Glow(p, at, scale * (3 + 4 * weight), QColor(255, 200, 110, 230));
    Glow(p, at, scale * (1 + weight), QColor(255, 250, 225));
  }
}

void DrawEarth(QPainter& p, const AtlasPicture& picture, std::uint32_t& seed) {
  const Atlas& atlas = picture.atlas;
  const Geography& g = EuropeGeography();
  // Of the maps drawn here, "france" (88 pixels per degree) is detailed and "europe" (20.5) is
  // not.
  const bool detailed = atlas.pixelsPerDegree > 50;
  const QPainterPath land = Area(atlas, g.land).subtracted(Area(atlas, g.seas));
  const QRect all(0, 0, atlas.width, atlas.height);
  const double riverWidth = detailed ? 2.2 : 1.2;
  const auto drawRivers = [&](QColor colour, double width) {
    p.setPen(Pen(colour, width));
    p.setBrush(Qt::NoBrush);
    for (const NamedLine& river : g.rivers) p.drawPolyline(Projected(atlas, river.points));
  };
  // The sea is the whole picture minus the land. It covers the country canvas, and its graticule
  // is clipped to it. The borders are clipped to the land, so their ends beyond the coast
  // disappear.
  if (picture.layer == kPolitical) {
    p.drawImage(0, 0, CountryColours(atlas, g, land));
    QPainterPath sea;
    sea.addRect(all);
    sea = sea.subtracted(land);
    p.fillPath(sea, QColor(176, 210, 234));
    p.save();
    p.setClipPath(sea);
    DrawGraticule(p, atlas, detailed ? 2 : 10, QColor(150, 188, 220));
    p.restore();
    drawRivers(QColor(60, 120, 200), riverWidth * 0.8);
    p.save();
    p.setClipPath(land);
    p.setPen(Pen(QColor(150, 60, 130), detailed ? 2 : 1.3, Qt::DashLine));
    for (const GeoLine& border : g.borders) p.drawPolyline(Projected(atlas, border));
    p.restore();
    p.strokePath(land, Pen(QColor(70, 100, 140), 1.2));
    return;
  }
  if (picture.layer == kPhysical) {
    p.fillRect(all, QColor(110, 160, 210));
    // The wide stroke goes down before the land fill covers its inner half. What remains is a band
    // of shallow water along the coast, 12 or 6 pixels wide.
    p.strokePath(land, Pen(QColor(150, 195, 230), detailed ? 24 : 12));
    p.fillPath(land, QColor(150, 192, 118));
    p.save();
    p.setClipPath(land);
    const std::array<QColor, 4> tints = {QColor(), QColor(206, 200, 138), QColor(186, 148, 96), QColor(150, 104, 70)};
    // Heights are painted from low to high, so higher relief covers lower relief. tints[0] is
    // never used because heights start at 1.
    for (int height = 1; height <= 3; ++height)
      for (const ReliefArea& area : g.relief)
        if (area.height == height) {
          QColor edge = tints[static_cast<std::size_t>(height)];
          edge.setAlpha(110);
          p.setPen(Pen(edge, detailed ? 14 : 6));
          p.setBrush(tints[static_cast<std::size_t>(height)]);
          p.drawPath(Smooth(Projected(atlas, area.outline)));
        }
    p.restore();
    drawRivers(QColor(40, 100, 190), riverWidth * 1.3);
    p.strokePath(land, Pen(QColor(60, 90, 60), 1));
    return;
  }
  p.fillRect(all, QColor(4, 10, 26));
  p.save();
  p.setClipPath(land);
  // The texture takes its random values before the scattered lights do, and this order fixes which
  // values each one gets.
  p.drawImage(0, 0, Texture(all.size(), QColor(30, 32, 26), 10, seed));
  for (const ReliefArea& area : g.relief) p.fillPath(Smooth(Projected(atlas, area.outline)), QColor(80, 76, 66, 50));
  ScatterLights(p, land, detailed ? 900 : 1600, detailed ? 3 : 2, seed);
  p.restore();
  p.strokePath(land, Pen(QColor(50, 60, 80), 1));
  // Town lights come after the clip is restored, so lights near the coast can glow past it.
  DrawTownLights(p, picture, detailed ? 1.6 : 1.0);
}

void DrawParis(QPainter& p, const AtlasPicture& picture, std::uint32_t& seed) {
  const Atlas& atlas = picture.atlas;
  const CityPlan& plan = ParisPlan();
  const QRect all(0, 0, atlas.width, atlas.height);
  // The ring road, projected once, serves as the city's area on the night view, as its fill on the
  // political view and as a road.
  const QPolygonF ring = Projected(atlas, plan.ringRoad);
  const auto fillAreas = [&](const std::vector<GeoLine>& areas, QColor colour) {
    for (const GeoLine& area : areas) p.fillPath(Smooth(Projected(atlas, area)), colour);
  };
  const auto drawWater = [&](QColor colour, double river, double canal) {
    for (const NamedLine& water : plan.water) {
      // Only "Seine" and "Marne" get the river width; every other water line gets the canal width.
      p.setPen(Pen(colour, water.name == "Seine" || water.name == "Marne" ? river : canal));
      p.drawPolyline(Projected(atlas, water.points));
    }
  };
  const auto drawRoads = [&](QColor edge, QColor road, double width) {
    p.setBrush(Qt::NoBrush);
    // Each road is drawn twice, first wider by 2 pixels in the edge colour and then in the road
    // colour on top, which gives it a border.
    for (const auto& [colour, w] : {std::pair{edge, width + 2}, std::pair{road, width}}) {
      p.setPen(Pen(colour, w));
      p.drawPolygon(ring);
      for (const GeoLine& avenue : plan.avenues) p.drawPolyline(Projected(atlas, avenue));
    }
  };
  if (picture.layer == kNight) {
    p.drawImage(0, 0, Texture(all.size(), QColor(24, 24, 28), 8, seed));
    QPainterPath city;
    city.addPolygon(ring);
    // Lights go inside the ring road, then on the rest of the picture. The woods and water are
    // painted afterwards, so they cover any lights under them.
    ScatterLights(p, city, 2500, 3, seed);
    QPainterPath outskirts;
    outskirts.addRect(all);
    ScatterLights(p, outskirts.subtracted(city), 1800, 2.5, seed);
    fillAreas(plan.woods, QColor(12, 22, 14));
    drawWater(QColor(6, 10, 22), 9, 3);
    drawRoads(QColor(255, 170, 60, 90), QColor(255, 215, 140), 2);
    return;
  }
  const bool political = picture.layer == kPolitical;
  p.fillRect(all, political ? QColor(232, 228, 218) : QColor(196, 212, 166));
  if (political) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 243, 224));
    p.drawPolygon(ring);
  } else {
    // The Seine's flood plain, and the hills that stand over it.
    p.setPen(Pen(QColor(214, 226, 190), 90));
    // Draws a 90-pixel band along the first water line, which needs plan.water to be non-empty.
    p.drawPolyline(Projected(atlas, plan.water.front().points));
    const std::array<std::pair<GeoPoint, double>, 6> hills = {{{{2.342, 48.887}, 70},
                                                               {{2.392, 48.874}, 90},
                                                               {{2.347, 48.846}, 45},
                                                               {{2.338, 48.822}, 60},
                                                               {{2.290, 48.864}, 45},
                                                               {{2.212, 48.871}, 70}}};
    // Each hill is a glow whose radius is given in pixels, not in degrees.
    for (const auto& [hill, radius] : hills) Glow(p, At(atlas, hill), radius, QColor(176, 140, 96, 200));
  }
  fillAreas(plan.woods, political ? QColor(186, 218, 156) : QColor(110, 160, 90));
  fillAreas(plan.parks, political ? QColor(200, 228, 172) : QColor(130, 178, 105));
  drawWater(political ? QColor(150, 192, 232) : QColor(70, 130, 200), 9, 3);
  // The physical view draws no roads.
  if (political) drawRoads(QColor(190, 110, 40), QColor(246, 190, 90), 4);
}

// The sky from the pole to 45 degrees south, as a printed chart or as the
// night shows it.
void DrawSky(QPainter& p, const AtlasPicture& picture, std::uint32_t& seed) {
  const Atlas& atlas = picture.atlas;
  const bool chart = picture.layer == kPolitical;
  const QPointF centre(atlas.width / 2.0, atlas.height / 2.0);
  // The rim lies at the declination parallel1. For "ciel" that is (90 + 40) × 3.2 = 416 pixels,
  // inside the 450-pixel half-width.
  const double rim = (90 - atlas.parallel1) * atlas.pixelsPerDegree;
  p.fillRect(QRect(0, 0, atlas.width, atlas.height), chart ? QColor(222, 216, 198) : QColor(10, 10, 16));
  p.setPen(Pen(chart ? QColor(120, 110, 90) : QColor(60, 60, 80), 2));
  p.setBrush(chart ? QColor(250, 247, 238) : QColor(6, 10, 34));
  p.drawEllipse(centre, rim, rim);
  QPainterPath sky;
  sky.addEllipse(centre, rim, rim);
  p.setClipPath(sky);
  QPolygonF band;
  for (const GeoPoint& point : MilkyWay()) band << At(atlas, point);
  if (chart) {
    p.setPen(Pen(QColor(214, 226, 244), 40));
    p.drawPolyline(band);
    p.setPen(Pen(QColor(186, 200, 226), 1));
    p.setBrush(Qt::NoBrush);
    // Circles at declinations 60, 30, 0 and -30; the radius of each is (90 − dec) ×
    // pixelsPerDegree.
    for (double dec = 60; dec >= -30; dec -= 30) p.drawEllipse(centre, (90 - dec) * atlas.pixelsPerDegree, (90 - dec) * atlas.pixelsPerDegree);
    // Hour lines every 2 hours, that is 30 degrees of right ascension, from declination 60 out to
    // the rim.
    for (int hour = 0; hour < 24; hour += 2) p.drawLine(At(atlas, {hour * 15.0, 60}), At(atlas, {hour * 15.0, atlas.parallel1}));
    p.setPen(Pen(QColor(90, 120, 180), 1.4));
    std::map<std::string_view, QPointF> where;
    for (const Star& star : BrightStars()) where[star.key] = At(atlas, star.place);
    for (const auto& figure : ConstellationFigures()) {
      QPolygonF line;
      // where.at throws std::out_of_range if a figure names a star that BrightStars does not list.
      for (const auto key : figure) line << where.at(key);
      p.drawPolyline(line);
    }
  } else {
    // The Milky Way is 300 faint glows per segment of its line, each moved up to 22 pixels off the
    // line.
    for (qsizetype k = 0; k + 1 < band.size(); ++k)
      for (int n = 0; n < 300; ++n) {
        const QPointF along = band[k] + (band[k + 1] - band[k]) * NextRandom(seed);
        const QPointF at = along + QPointF(RandomBetween(seed, -22, 22), RandomBetween(seed, -22, 22));
        Glow(p, at, RandomBetween(seed, 6, 14), QColor(150, 160, 200, 14));
      }
    for (int k = 0; k < 1500; ++k) {
      const QPointF at(RandomBetween(seed, 0, atlas.width), RandomBetween(seed, 0, atlas.height));
      Glow(p, at, RandomBetween(seed, 0.6, 1.6), QColor(230, 230, 255, 160));
    }
  }
  for (const Star& star : BrightStars()) {
    // Brighter stars are larger. Magnitude 0 gives 1.3 + 4.6 × 0.9 = 5.44 pixels and magnitude 4.6
    // gives 1.3. Every star fainter than about 4.71 keeps the 1.2 floor.
    const double radius = std::max(1.2, 1.3 + (4.6 - star.magnitude) * 0.9);
    const QPointF at = At(atlas, star.place);
    if (chart) {
      p.setPen(Pen(Qt::white, 1.5));
      p.setBrush(QColor(20, 30, 70));
      p.drawEllipse(at, radius, radius);
    } else {
      Glow(p, at, radius * 3, QColor(200, 215, 255, 110));
      Glow(p, at, radius * 1.2, QColor(255, 255, 255));
    }
  }
  p.setClipping(false);
}

}  // namespace

void WriteAtlasPicture(const AtlasPicture& picture, const std::filesystem::path& mediaFolder) {
  // The image is not cleared here; each drawing starts by filling the whole picture.
  QImage image(picture.atlas.width, picture.atlas.height, QImage::Format_RGB32);
  std::uint32_t seed = SeedOf(picture.name);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (picture.atlas.sky)
    DrawSky(painter, picture, seed);
  else if (picture.atlas.name == "paris")
    DrawParis(painter, picture, seed);
  else
    DrawEarth(painter, picture, seed);
  painter.end();
  // PNG for the flat colours of political Earth maps; JPEG for the sky and for every other layer.
  SavePicture(image, picture.name, picture.layer == kPolitical && !picture.atlas.sky ? "PNG" : "JPEG", mediaFolder);
}

}  // namespace datatool
