#pragma once
// The sample's atlas maps drawn from real coordinates: France, Europe, Paris
// and the night sky. One projection per map turns longitude and latitude
// (right ascension and declination for the sky, in degrees) into pixels of
// the map's pictures, for the drawing and for the places' labels alike, so
// a label always sits where its place is drawn.
#include <optional>
#include <string_view>

namespace datatool {

struct GeoPoint {
  double lon = 0, lat = 0;  // degrees; for the sky right ascension and declination
};

struct PixelPoint {
  double x = 0, y = 0;
};

struct Atlas {
  std::string_view name;  // as the map sources name it: "france", "europe", "paris", "ciel"
  int width = 0, height = 0;
  bool sky = false;  // polar chart of the sky instead of a conic map of the Earth
  // Conic maps: the central meridian and latitude (at the picture's centre)
  // and the two standard parallels. The sky: the declination at the rim.
  double lon0 = 0, lat0 = 0, parallel1 = 0, parallel2 = 0;
  double pixelsPerDegree = 0;  // along a meridian near the centre
};

// The atlas of that name, if there is one.
std::optional<Atlas> FindAtlas(std::string_view name);

// Where a point of the Earth (or of the sky) falls on the atlas's pictures.
// Conic maps use Lambert's conformal conic projection; the sky is seen from
// below with the celestial pole at the centre, declinations evenly spaced
// and right ascension growing counter-clockwise, as on a planisphere.
PixelPoint Project(const Atlas& atlas, GeoPoint point);

}  // namespace datatool
