#include "datatool/mapbuilder.h"

#include <algorithm>
#include <map>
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
  for (std::string field; std::getline(in, field, '|');) fields.push_back(TrimBlanks(field));
  return fields;
}

// Right-aligned in `width` characters; fails when it does not fit.
std::string Fixed(const SourceDocument& source, long long value, std::size_t width) {
  const std::string text = std::to_string(value);
  if (text.size() > width) Fail(source, std::to_string(value) + " ne tient pas en " + std::to_string(width) + " caractères");
  return std::string(width - text.size(), ' ') + text;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string LayerSlots(const SourceDocument& source, const std::vector<std::string>& fields) {
  if (fields.size() != 4) Fail(source, "attendu : layers | politique | physique | satellite");
  std::string slots;
  for (std::size_t k = 1; k <= 3; ++k) {
    const std::string name = fields[k] == "-" ? "" : fields[k];
    if (name.size() > 8) Fail(source, "nom d'image de plus de 8 caractères : " + name);
    slots += std::string(30, ' ') + Padded(name, 8);
  }
  return slots + std::string(4 * media::kMapSlotWidth, ' ');
}

std::string Spot(const SourceDocument& source, const std::vector<std::string>& f, const std::set<std::int32_t>& idents) {
  if (f.size() != 5) Fail(source, "attendu : x | y | style | lien | légende");
  const long long x = common::ReadNumber(f[0]), y = common::ReadNumber(f[1]);
  const long long style = common::ReadNumber(f[2]), link = common::ReadNumber(f[3]);
  if (x < -1 || y < 0) Fail(source, "coordonnées hors de la carte : " + f[0] + ", " + f[1]);
  if (style < 1 || style > media::kMapStyles) Fail(source, "style hors de 1 à 13 : " + f[2]);
  if (link != 0 && !idents.count(static_cast<std::int32_t>(link))) Fail(source, "lien vers le document absent " + f[3]);
  if (f[4].size() > 30) Fail(source, "légende de plus de 30 caractères : " + f[4]);
  return Fixed(source, x, 3) + Fixed(source, y, 3) + Fixed(source, style, 2) + Fixed(source, link, 6) +
         Padded(f[4], 30);
}

std::string CompileMap(const SourceDocument& source, const std::set<std::int32_t>& idents) {
  std::string slots, spots;
  std::istringstream lines(source.document.Body);
  for (std::string line; std::getline(lines, line);) {
    if (TrimBlanks(line).empty()) continue;
    const auto fields = Fields(line);
    if (fields.front() == "layers")
      slots = LayerSlots(source, fields);
    else
      spots += Spot(source, fields, idents);
  }
  if (slots.empty()) Fail(source, "ligne « layers » absente");
  return slots + spots + Padded("*", media::kMapSpotWidth);
}

void CheckMapLink(const SourceDocument& source, const media::MapLink& link,
                  const std::map<std::int32_t, const SourceDocument*>& maps) {
  const auto map = maps.find(link.map);
  if (map == maps.end()) Fail(source, "le lien de carte vise un document qui n'est pas une carte");
  const auto count = media::ReadMapDefinition(map->second->document.Body).spots.size();
  if (link.spot < 1 || static_cast<std::size_t>(link.spot) > count)
    Fail(source, "le lien de carte vise le lieu " + std::to_string(link.spot) + " qui n'existe pas");
}

}  // namespace

void CompileMaps(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents) {
  std::map<std::int32_t, const SourceDocument*> maps;
  for (SourceDocument& source : documents) {
    if (source.document.DocType != store::kMap || media::ReadMapLink(source.document.Body)) continue;
    source.document.Body = CompileMap(source, idents);
    maps[source.document.Ident] = &source;
  }
  for (const SourceDocument& source : documents)
    if (source.document.DocType == store::kMap)
      if (const auto link = media::ReadMapLink(source.document.Body)) CheckMapLink(source, *link, maps);
}

}  // namespace datatool
