/*
 * Parses fixed-width map bodies and "LNK:" links into plain structs, and decides which spots are
 * drawn and which one the pointer hits. Spots keep right and bottom at 0 here, so MapSpotAt finds
 * nothing until they are given values. A style indexes the 13-entry table as style − 1, and style
 * 0 marks a spot that is neither drawn nor hit.
 */
#include "media/mapdefinition.h"

#include <cctype>

#include "common/numbers.h"

namespace media {
namespace {

int Number(std::string_view field) {
  return static_cast<int>(common::ReadNumberInRange(field, INT32_MIN, INT32_MAX, 0));
}

// Strips spaces only; an all-blank field gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

constexpr std::array<LabelStyle, kMapStyles> kStyles = {{
    {"Small Fonts", 6, false, false, U'\u25AA', 0},
    {"Arial", 8, false, false, U'\u25A0', 1},
    {"Arial", 8, false, true, U'\u25CF', 2},
    {"Arial", 11, false, true, 0, 3},
    {"Arial", 9, false, true, 0, 4},
    {"Arial", 9, false, false, 0, 5},
    {"Times New Roman", 8, false, false, 0, 6},
    {"Times New Roman", 8, true, false, U'\u29EB', 7},
    {"Arial", 10, false, false, 0, -1},
    {"Arial", 10, false, false, 0, -1},
    {"Arial", 10, false, false, 0, -1},
    {"Arial", 10, false, false, 0, -1},
    {"Arial", 10, false, false, 0, -1},
}};

}  // namespace

MapDefinition ReadMapDefinition(std::string_view body) {
  MapDefinition map;
  for (std::size_t i = 0; i < kMapLayers; ++i) {
    // The picture name sits at offset 30 of each slot, that is at 30, 68 and 106; a body that ends
    // earlier leaves that layer blank.
    const std::size_t at = i * kMapSlotWidth + 30;
    if (at < body.size()) map.layerPictures[i] = Trimmed(body.substr(at, 8));
  }
  // Spot k starts at 266 + 44k; the loop stops at a "*" or when fewer than 44 characters remain.
  for (std::size_t at = kMapSpotsStart; at + kMapSpotWidth <= body.size() && body[at] != '*'; at += kMapSpotWidth) {
    const std::string_view s = body.substr(at, kMapSpotWidth);
    MapSpot spot{Number(s.substr(0, 3)), Number(s.substr(3, 3)), Number(s.substr(6, 2)), Number(s.substr(8, 6)),
                 Trimmed(s.substr(14, 30))};
    if (spot.style < 1 || spot.style > kMapStyles) spot.style = 0;
    map.spots.push_back(std::move(spot));
  }
  return map;
}

std::optional<MapLink> ReadMapLink(std::string_view body) {
  if (body.size() < 4) return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(body[i])) != "LNK"[i]) return std::nullopt;
  if (body[3] != ':') return std::nullopt;
  const auto at = body.find('@');
  // "LNK:12@3" gives map "12" and spot "3". Without "@", everything after the colon is the map and
  // the spot field is empty.
  const std::string_view map = body.substr(4, at == std::string_view::npos ? std::string_view::npos : at - 4);
  const std::string_view spot = at == std::string_view::npos ? std::string_view() : body.substr(at + 1);
  return MapLink{Number(map), Number(spot)};
}

// Takes styles 1 to 13; MapSpotDrawn tests for style 0 before calling it.
const LabelStyle& MapLabelStyle(int style) { return kStyles[static_cast<std::size_t>(style - 1)]; }

bool MapSpotDrawn(const MapSpot& spot, const std::array<bool, kMapTextLayers>& layers) {
  if (spot.Hidden() || spot.style == 0) return false;
  const int layer = MapLabelStyle(spot.style).textLayer;
  return layer < 0 || layers[static_cast<std::size_t>(layer)];
}

int MapSpotAt(const std::vector<MapSpot>& spots, const std::array<bool, kMapTextLayers>& layers, int shown,
              int x, int y) {
  // Searched from the end, so where boxes overlap the spot listed later wins.
  for (int i = static_cast<int>(spots.size()) - 1; i >= 0; --i) {
    const MapSpot& s = spots[static_cast<std::size_t>(i)];
    // The box first: most labels are far from the pointer.
    if (!(s.x < x && x < s.right && s.y < y && y < s.bottom)) continue;
    if (s.link != 0 && s.style != 0 && (MapSpotDrawn(s, layers) || i == shown)) return i;
  }
  return -1;
}

}  // namespace media
