/*
 * Compiles the readable bodies of map documents into the fixed-width definition the viewer reads.
 * Each non-blank line is split on '|': "layers" and "atlas" lines set up the map, and every other
 * line becomes one spot, with geo spots projected to pixels first. CompileMaps rewrites each map
 * body in place and remembers the compiled map by ident. A second pass then checks map links
 * against those maps, so a link may point to a map later in the list. The result lists one picture
 * for each named layer of each atlas map.
 */
#include "datatool/mapbuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "common/numbers.h"
#include "media/mapdefinition.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

[[noreturn]] void Fail(const SourceDocument& source, const std::string& why) {
  throw SourceError(source.file.string() + ": " + why);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // Blank lines are skipped by the caller, so any line reaching here gives at least one field and
  // fields.front() is safe.
  for (std::string field; std::getline(in, field, '|');) fields.push_back(TrimBlanks(field));
  return fields;
}

// Right-aligned in `width` characters; fails when it does not fit.
std::string Fixed(const SourceDocument& source, long long value, std::size_t width) {
  const std::string text = std::to_string(value);
  // For example, 42 in width 3 gives " 42", while 1234 in width 3 fails with the file named.
  if (text.size() > width) Fail(source, std::to_string(value) + " ne tient pas en " + std::to_string(width) + " caractères");
  return std::string(width - text.size(), ' ') + text;
}

std::string Padded(std::string text, std::size_t width) {
  // Longer text would be cut to width; callers check names (8) and labels (30) before padding
  // them.
  text.resize(width, ' ');
  return text;
}

std::string LayerSlots(const SourceDocument& source, const std::vector<std::string>& fields) {
  if (fields.size() != 4) Fail(source, "attendu : layers | politique | physique | satellite");
  std::string layerSlots;
  for (std::size_t k = 1; k <= 3; ++k) {
    const std::string name = fields[k] == "-" ? "" : fields[k];
    if (name.size() > 8) Fail(source, "nom d'image de plus de 8 caractères : " + name);
    // Each layer slot is 30 blanks followed by the picture name padded to 8. A "-" leaves the name
    // blank.
    layerSlots += std::string(30, ' ') + Padded(name, 8);
  }
  return layerSlots + std::string(4 * media::kMapSlotWidth, ' ');
}

// Where a label starts so that its symbol sits on the place, or without a
// symbol its text begins just right of it; half its line's height above it.
// A style out of range is left where it is: the checks that follow refuse it.
PixelPoint LabelOrigin(const PixelPoint& place, long long style) {
  // Indexed by style 1 to 13; entry 0 is never read because of the range check below.
  constexpr std::array<int, media::kMapStyles + 1> kHalfHeight = {0, 5, 7, 7, 9, 8, 8, 7, 7, 8, 8, 8, 8, 8};
  if (style < 1 || style > media::kMapStyles) return place;
  const int half = kHalfHeight[static_cast<std::size_t>(style)];
  const bool symbol = media::MapLabelStyle(static_cast<int>(style)).symbol != 0;
  // With a symbol, the origin moves left by 0.6 of the half height so the symbol lands on the
  // place; without one, the label starts 6 pixels to the right. For example, a symbol style with
  // half height 7 at (100, 50) starts at (95.8, 43).
  return {place.x + (symbol ? -half * 0.6 : 6), place.y - half};
}

struct MapSource {
  std::optional<Atlas> atlas;
  std::vector<std::string> layers;
  std::vector<std::pair<GeoPoint, int>> towns;
  std::string layerSlots, spots;
};

void AddSpot(const SourceDocument& source, MapSource& map, std::vector<std::string> f,
             const std::set<std::int32_t>& idents) {
  // A geo line is rewritten as a plain spot: "geo", longitude and latitude are replaced by the
  // rounded pixel x and y of the label origin. The result then goes through the same checks as any
  // other spot.
  if (!f.empty() && f.front() == "geo") {
    if (!map.atlas) Fail(source, "des coordonnées sans ligne « atlas » avant elles");
    if (f.size() != 6) Fail(source, "attendu : geo | longitude | latitude | style | lien | légende");
    const auto number = [&](const std::string& text) {
      try {
        return std::stod(text);
      } catch (const std::exception&) {
        // Fail never returns, so the lambda always yields a double or throws with the file named.
        Fail(source, "coordonnée illisible : " + text);
      }
    };
    const GeoPoint place{number(f[1]), number(f[2])};
    const long long style = common::ReadNumber(f[3]);
    const PixelPoint at = LabelOrigin(Project(*map.atlas, place), style);
    // Styles 1 to 3 are also kept as towns, with their geographic place, for the atlas pictures to
    // draw.
    if (style >= 1 && style <= 3) map.towns.push_back({place, static_cast<int>(style)});
    f.erase(f.begin(), f.begin() + 3);
    f.insert(f.begin(), {std::to_string(std::lround(at.x)), std::to_string(std::lround(at.y))});
  }
  if (f.size() != 5) Fail(source, "attendu : x | y | style | lien | légende");
  const long long x = common::ReadNumber(f[0]), y = common::ReadNumber(f[1]);
  const long long style = common::ReadNumber(f[2]), link = common::ReadNumber(f[3]);
  if (x < -1 || y < 0) Fail(source, "coordonnées hors de la carte : " + f[0] + ", " + f[1]);
  // Only atlas maps know their picture size; other maps are only checked for negative coordinates.
  if (map.atlas && (x >= map.atlas->width || y >= map.atlas->height))
    Fail(source, "« " + f[4] + " » tombe hors des images de la carte : " + f[0] + ", " + f[1]);
  if (style < 1 || style > media::kMapStyles) Fail(source, "style hors de 1 à 13 : " + f[2]);
  // A link of 0 means no link; any other link must be a known document ident.
  if (link != 0 && !idents.count(static_cast<std::int32_t>(link))) Fail(source, "lien vers le document absent " + f[3]);
  if (f[4].size() > 30) Fail(source, "légende de plus de 30 caractères : " + f[4]);
  // One spot record is 3 + 3 + 2 + 6 + 30 = 44 characters.
  map.spots += Fixed(source, x, 3) + Fixed(source, y, 3) + Fixed(source, style, 2) + Fixed(source, link, 6) +
               Padded(f[4], 30);
}

MapSource ReadMapSource(const SourceDocument& source, const std::set<std::int32_t>& idents) {
  MapSource map;
  std::istringstream lines(source.document.Body);
  for (std::string line; std::getline(lines, line);) {
    if (TrimBlanks(line).empty()) continue;
    const auto fields = Fields(line);
    // A repeated "layers" or "atlas" line replaces the earlier one. The atlas must come before any
    // geo line, because AddSpot checks it when it meets each line.
    if (fields.front() == "layers") {
      map.layerSlots = LayerSlots(source, fields);
      map.layers.assign(fields.begin() + 1, fields.end());
    } else if (fields.front() == "atlas") {
      // The lookup result is stored in map.atlas inside the condition. An unknown name leaves it
      // empty and fails.
      if (fields.size() != 2 || !(map.atlas = FindAtlas(fields[1])))
        Fail(source, "atlas inconnu : attendu « atlas | france », « europe », « paris » ou « ciel »");
    } else {
      AddSpot(source, map, fields, idents);
    }
  }
  if (map.layerSlots.empty()) Fail(source, "ligne « layers » absente");
  return map;
}

void CheckMapLink(const SourceDocument& source, const media::MapLink& link,
                  const std::map<std::int32_t, const SourceDocument*>& maps) {
  const auto map = maps.find(link.map);
  if (map == maps.end()) Fail(source, "le lien de carte vise un document qui n'est pas une carte");
  // The target map's body has already been compiled in the first pass, so its spots can be
  // counted. Spot numbers start at 1.
  const auto count = media::ReadMapDefinition(map->second->document.Body).spots.size();
  if (link.spot < 1 || static_cast<std::size_t>(link.spot) > count)
    Fail(source, "le lien de carte vise le lieu " + std::to_string(link.spot) + " qui n'existe pas");
}

}  // namespace

std::vector<AtlasPicture> CompileMaps(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents) {
  std::map<std::int32_t, const SourceDocument*> maps;
  std::vector<AtlasPicture> pictures;
  for (SourceDocument& source : documents) {
    // Map links ("LNK:map@spot") keep their body and are checked only in the second pass.
    if (source.document.DocType != store::kMap || media::ReadMapLink(source.document.Body)) continue;
    const MapSource map = ReadMapSource(source, idents);
    // The body is the layer slots, then the spots, then a "*" record padded to one spot's width.
    source.document.Body = map.layerSlots + map.spots + Padded("*", media::kMapSpotWidth);
    // The pointer refers into `documents`, which is not resized during this function, so it stays
    // valid for the second pass.
    maps[source.document.Ident] = &source;
    // A map without an atlas line contributes no pictures.
    if (!map.atlas) continue;
    for (std::size_t layer = 0; layer < map.layers.size(); ++layer)
      if (map.layers[layer] != "-")
        pictures.push_back({map.layers[layer], *map.atlas, static_cast<int>(layer), map.towns});
  }
  // Links are checked only after every map has been compiled, so the order of documents does not
  // matter.
  for (const SourceDocument& source : documents)
    if (source.document.DocType == store::kMap)
      if (const auto link = media::ReadMapLink(source.document.Body)) CheckMapLink(source, *link, maps);
  return pictures;
}

}  // namespace datatool
