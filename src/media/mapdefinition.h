#pragma once
// A map document's body: seven layer slots of 38 characters (the picture
// name in the last 8; slots 1 to 3 are the layers "politique", "physique",
// "satellite"), then spots of 44 characters up to one that starts with "*":
// x (3), y (3), style (2), link (6), label (30). And the map links
// "LNK:map@spot" that open a map on one of its places.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace media {

inline constexpr int kMapLayers = 3;
inline constexpr int kMapTextLayers = 8;
inline constexpr int kMapStyles = 13;
inline constexpr std::size_t kMapSlotWidth = 38;
inline constexpr std::size_t kMapSpotsStart = 7 * kMapSlotWidth;  // 266
inline constexpr std::size_t kMapSpotWidth = 44;

struct MapSpot {
  int x = 0, y = 0;  // pixels of the map picture; x of -1 hides the spot
  int style = 0;     // 1 to 13
  std::int32_t link = 0;
  std::string label;  // trimmed, cp1252
  // The hit box, (x, y) to (right, bottom), measured in the style's font.
  int right = 0, bottom = 0;

  bool Hidden() const { return x == -1; }
};

struct MapDefinition {
  std::array<std::string, kMapLayers> layerPictures;  // blank: no such layer
  std::vector<MapSpot> spots;
};

// Spots with a style outside 1 to 13 are left out, and so is a last spot cut
// short: neither is drawn nor hit. The links of map documents count the spots
// as they stand in the text, so an unreadable spot keeps its place as absent
// (style 0).
MapDefinition ReadMapDefinition(std::string_view body);

struct MapLink {
  std::int32_t map = 0;
  int spot = 0;  // 1-based
};
// The body's map link, if it starts with "LNK:" in any case.
std::optional<MapLink> ReadMapLink(std::string_view body);

// How a style's labels look. The symbol is the Unicode character that stands
// for the style's code in the symbol font of the maps:
//   style 1  code 167 "§"  ▪ U+25AA black small square (towns)
//   style 2  code 110 "n"  ■ U+25A0 black square (cities)
//   style 3  code 159      ● U+25CF black circle (capitals)
//   style 8  code 119 "w"  ⧫ U+29EB black lozenge (mountains)
struct LabelStyle {
  const char* font;
  int points;
  bool italic;
  bool bold;
  char32_t symbol;  // 0: none
  int textLayer;    // 0 to 7, -1 for the styles 9 to 13 that no toggle controls
};
// Styles 1 to 13; the styles 9 to 13 are drawn always, as no toggle can hide
// them.
const LabelStyle& MapLabelStyle(int style);

// What the pointer can reach: the last spot whose hit box holds the point
// strictly, with a link, whose text layer is on, or which is the spot a map
// link asked to show (its index, or -1). Hidden spots are reachable only so.
int MapSpotAt(const std::vector<MapSpot>& spots, const std::array<bool, kMapTextLayers>& layers, int shown,
              int x, int y);

// Whether the spot is drawn: not hidden, a known style, and its layer on.
bool MapSpotDrawn(const MapSpot& spot, const std::array<bool, kMapTextLayers>& layers);

}  // namespace media
