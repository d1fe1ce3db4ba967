#pragma once
// The brightest stars of the sky seen from France and the figures of the
// best-known constellations, for the atlas's sky chart.
#include <string_view>
#include <vector>

#include "datatool/atlasprojection.h"

namespace datatool {

struct Star {
  std::string_view key;  // the star's name or Bayer letter, unique
  GeoPoint place;        // right ascension and declination, degrees (J2000)
  double magnitude;
};

const std::vector<Star>& BrightStars();

// Each figure is a line through stars named by their keys.
const std::vector<std::vector<std::string_view>>& ConstellationFigures();

// The Milky Way's middle line round the sky.
const std::vector<GeoPoint>& MilkyWay();

}  // namespace datatool
