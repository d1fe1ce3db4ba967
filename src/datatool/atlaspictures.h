#pragma once
// The pictures of the atlas maps, drawn from the outlines of the atlas's
// geography with the atlas's projection: a political layer (flat colours by
// country, borders), a physical one (relief tints, rivers) and a night view
// from space (dark land, the lights of the towns). The sky has a printed
// chart with the constellations' figures and a night view.
#include <filesystem>
#include <string>
#include <vector>

#include "datatool/atlasprojection.h"

namespace datatool {

struct AtlasPicture {
  std::string name;  // cp1252, at most 8 characters
  Atlas atlas;
  int layer = 0;  // 0 "politique", 1 "physique", 2 "satellite"
  // The places the map labels as towns, with their weight (1 medium town,
  // 2 large town, 3 capital): their lights show on the night view.
  std::vector<std::pair<GeoPoint, int>> towns;
};

// Writes MEDIA/bmp/NAME.dbi and its thumbnail.
void WriteAtlasPicture(const AtlasPicture& picture, const std::filesystem::path& mediaFolder);

}  // namespace datatool
