#pragma once
// Simplified outlines of the land, borders, rivers, relief and towns that
// the atlas pictures are drawn from, in degrees of longitude and latitude.
// Coarse for Europe, finer for France, whose coast is shared by both maps
// so that they never disagree.
#include <string_view>
#include <vector>

#include "datatool/atlasprojection.h"

namespace datatool {

using GeoLine = std::vector<GeoPoint>;

struct NamedLine {
  std::string_view name;
  GeoLine points;
};

// A country and a point inside it; its colour on the political layer is
// one of a few, chosen so that neighbours differ.
struct CountrySeed {
  GeoPoint inside;
  int colour;  // 0 to 5
};

// A relief area: 1 hills and plateaus, 2 mountains, 3 high mountains.
struct ReliefArea {
  int height;
  GeoLine outline;
};

struct Geography {
  std::vector<GeoLine> land;     // closed outlines; overlaps are harmless
  std::vector<GeoLine> seas;     // inland seas and large lakes, drawn over the land
  std::vector<GeoLine> borders;  // open lines reaching past the coast at both ends
  std::vector<CountrySeed> countries;
  std::vector<NamedLine> rivers;  // from source to mouth
  std::vector<ReliefArea> relief;
};

// Europe, the Mediterranean's shores and France in detail.
const Geography& EuropeGeography();

// The Paris of the map "paris": the Seine and the Marne, the canals, the
// ring road, the two woods and the large parks.
struct CityPlan {
  std::vector<NamedLine> water;  // the river is wide, canals narrow
  GeoLine ringRoad;              // closed
  std::vector<GeoLine> woods;    // closed
  std::vector<GeoLine> parks;    // closed
  std::vector<GeoLine> avenues;  // a few great axes, open
};
const CityPlan& ParisPlan();

}  // namespace datatool
