/*
 * Holds the four atlas maps and the two projections. FindAtlas returns a copy of the entry whose
 * name matches. Project sends sky maps to the polar projection and every other map to the conic
 * one.
 */
#include "datatool/atlasprojection.h"

#include <array>
#include <cmath>

namespace datatool {
namespace {

constexpr double kRadian = M_PI / 180;

// Pictures large enough to scroll in the viewer's window, yet no wider or
// higher than the three digits of a label's position reach; the sky is shown whole.
constexpr std::array<Atlas, 4> kAtlases = {{
    {"france", 1000, 1000, false, 2.4, 46.3, 44.0, 49.0, 88},
    {"europe", 1000, 1000, false, 10.0, 52.0, 40.0, 62.0, 20.5},
    {"paris", 1000, 800, false, 2.335, 48.862, 48.8, 48.9, 5200},
    {"ciel", 900, 900, true, 0, 0, -40, 0, 3.2},
}};

double ConicScale(double lat) { return std::tan(M_PI / 4 + lat * kRadian / 2); }

PixelPoint Conic(const Atlas& a, GeoPoint p) {
  const double p1 = a.parallel1 * kRadian, p2 = a.parallel2 * kRadian;
  // n is the cone constant, taken from the two standard parallels. rho0 is the radius at lat0,
  // which puts lat0 at the picture's centre on lon0.
  const double n = std::log(std::cos(p1) / std::cos(p2)) / std::log(ConicScale(a.parallel2) / ConicScale(a.parallel1));
  const double f = std::cos(p1) * std::pow(ConicScale(a.parallel1), n) / n;
  const double rho = f / std::pow(ConicScale(p.lat), n), rho0 = f / std::pow(ConicScale(a.lat0), n);
  const double theta = n * (p.lon - a.lon0) * kRadian;
  // The scale in pixels per radian. y grows downward, so north is up.
  const double k = a.pixelsPerDegree / kRadian;
  return {a.width / 2.0 + k * rho * std::sin(theta), a.height / 2.0 - k * (rho0 - rho * std::cos(theta))};
}

PixelPoint Sky(const Atlas& a, GeoPoint p) {
  // The pole lands at the centre. For "ciel", declination 0 lies 90 × 3.2 = 288 pixels out. Right
  // ascension 0 points straight down and 90 degrees points right.
  const double r = (90 - p.lat) * a.pixelsPerDegree;
  const double angle = p.lon * kRadian;
  return {a.width / 2.0 + r * std::sin(angle), a.height / 2.0 + r * std::cos(angle)};
}

}  // namespace

std::optional<Atlas> FindAtlas(std::string_view name) {
  for (const Atlas& atlas : kAtlases)
    if (atlas.name == name) return atlas;
  return std::nullopt;
}

PixelPoint Project(const Atlas& atlas, GeoPoint point) { return atlas.sky ? Sky(atlas, point) : Conic(atlas, point); }

}  // namespace datatool
