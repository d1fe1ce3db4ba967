/*
 * Turns the readable theme and media tree sources into TreeRecord lists, and builds default trees
 * when no sources exist. ParseTreeSource walks the text line by line, skipping blank and "#"
 * lines. It hands each remaining line to ParseLine together with a LineReader, so every fault
 * names the file and the line. ParseLine splits the line on '|', reads level, name and image, and
 * applies the key=value fields allowed for the tree's kind. Levels may rise by at most one from
 * one node to the next. DefaultThemeTree and DefaultMediaTree derive trees from the category
 * tables and media filters, and WriteTreeFiles stores both trees.
 */
#include "datatool/treesource.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "common/cp1252.h"
#include "datatool/mediafilters.h"
#include "datatool/sourcedocument.h"
#include "store/categorytables.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

// Icons of the outline image list, whose first entries are the document types.
constexpr std::uint8_t kEverythingImage = 14;
// Images given to the domain and sub-domain nodes of DefaultThemeTree.
constexpr std::uint8_t kDomainImage = 18;
constexpr std::uint8_t kSubDomainImage = 19;

// getline drops the empty field after a trailing separator, so it is added back: "1|a|" gives "1",
// "a" and then "". Each field is trimmed.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(TrimBlanks(field));
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// One source line, with the file and line number every fault names.
class LineReader {
 public:
  // The path is held by reference, so it must outlive the reader; ParseTreeSource passes its own
  // parameter.
  LineReader(const std::filesystem::path& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw SourceError(file_.string() + ":" + std::to_string(line_) + ": " + what);
  }

  // The whole text must be digits of an int within [lo, hi]; "12a" fails because `end` stops
  // before 'a'. The result is narrowed to uint8_t, so callers keep hi at 255 or below.
  std::uint8_t Number(const std::string& text, int lo, int hi, const std::string& what) const {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
      Fail(what + " : « " + text + " » n'est pas un nombre de " + std::to_string(lo) + " à " +
           std::to_string(hi));
    return static_cast<std::uint8_t>(value);
  }

  // The name must convert to cp1252 and fit kTreeNameWidth bytes after conversion; it is then
  // fitted to the field width by store::FixedWidth.
  std::string Name(const std::string& utf8) const {
    const auto name = common::Utf8ToCp1252(utf8);
    if (!name) Fail("nom : caractère hors du code page 1252");
    if (name->size() > store::kTreeNameWidth)
      Fail("nom : « " + utf8 + " » a plus de " + std::to_string(store::kTreeNameWidth) + " caractères");
    return store::FixedWidth(*name, store::kTreeNameWidth);
  }

 private:
  const std::filesystem::path& file_;
  int line_;
};

// Which keys are accepted depends on the tree kind, so a "filter" field in a theme tree fails as
// unknown. Each value is range-checked against its table's count.
void ApplyField(store::TreeRecord& node, const std::string& key, const std::string& value,
                TreeKind kind, const LineReader& reader) {
  if (kind == TreeKind::kThemes && key == "domain")
    node.DomainFilter = reader.Number(value, 0, store::kDomainCount - 1, key);
  else if (kind == TreeKind::kThemes && key == "subdomain")
    node.SubDomainFilter = reader.Number(value, 0, store::kSubDomainCount - 1, key);
  else if (kind == TreeKind::kMedia && key == "filter")
    node.RangeStart[0] = reader.Number(value, 0, store::kMediaFilterCount - 1, key);
  else
    reader.Fail("champ inconnu « " + key + " »");
}

// A sub-domain filter must name an entry of its domain, or no result could match.
void CheckSubDomain(const store::TreeRecord& node, const LineReader& reader) {
  // Zero means no sub-domain filter, which needs no lookup.
  if (node.SubDomainFilter == 0) return;
  // The tables are filled afresh for each line that names a sub-domain.
  store::CategoryTables tables;
  store::FillCategoryTables(tables);
  // An empty name marks a sub-domain that the domain does not have.
  if (tables.SubDomain(node.DomainFilter, node.SubDomainFilter).Name.empty())
    reader.Fail("le domaine " + std::to_string(node.DomainFilter) + " n'a pas de sous-domaine " +
                std::to_string(node.SubDomainFilter));
}

store::TreeRecord ParseLine(const std::string& line, TreeKind kind, const LineReader& reader) {
  const std::vector<std::string> fields = Split(line, '|');
  if (fields.size() < 3) reader.Fail("il faut au moins « niveau | nom | image »");
  store::TreeRecord node;
  node.Level = reader.Number(fields[0], 1, 255, "niveau");
  node.Name = reader.Name(fields[1]);
  node.Image = reader.Number(fields[2], 0, 255, "image");
  // Key names are compared after trimming, so "domain=1" and " domain =2" in one line count as a
  // repeat.
  std::set<std::string> keys;
  for (std::size_t i = 3; i < fields.size(); ++i) {
    // Only the first '=' splits the field; any later '=' stays in the value.
    const auto equals = fields[i].find('=');
    if (equals == std::string::npos) reader.Fail("« " + fields[i] + " » n'a pas la forme clé=valeur");
    const std::string key = TrimBlanks(fields[i].substr(0, equals));
    if (!keys.insert(key).second) reader.Fail("champ « " + key + " » répété");
    ApplyField(node, key, TrimBlanks(fields[i].substr(equals + 1)), kind, reader);
  }
  // The check runs after all fields are read, so "subdomain" may come before "domain" on the line.
  CheckSubDomain(node, reader);
  return node;
}

// The name is already cp1252 and is not length-checked here; FixedWidth fits it to the field.
store::TreeRecord Node(std::uint8_t level, const std::string& cp1252Name, std::uint8_t image) {
  store::TreeRecord node;
  node.Level = level;
  node.Name = store::FixedWidth(cp1252Name, store::kTreeNameWidth);
  node.Image = image;
  return node;
}

// A text that cannot convert yields an empty name instead of throwing.
std::string Cp1252(const char* utf8) { return common::Utf8ToCp1252(utf8).value_or(""); }

}  // namespace

std::vector<store::TreeRecord> ParseTreeSource(const std::string& text,
                                               const std::filesystem::path& file, TreeKind kind) {
  std::vector<store::TreeRecord> nodes;
  std::istringstream lines(text);
  std::string line;
  // Skipped lines are counted too, so errors name the line as it appears in the file.
  int number = 0;
  int previousLevel = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string content = TrimBlanks(line);
    if (content.empty() || content[0] == '#') continue;
    const LineReader reader(file, number);
    store::TreeRecord node = ParseLine(content, kind, reader);
    // The viewer stops reading a tree at a level that jumps; say so here instead.
    if (node.Level > previousLevel + 1)
      reader.Fail("niveau " + std::to_string(node.Level) + " après un niveau " +
                  std::to_string(previousLevel));
    previousLevel = node.Level;
    nodes.push_back(std::move(node));
  }
  // A file holding only blank or "#" lines fails here.
  if (nodes.empty()) throw SourceError(file.string() + ": aucun nœud");
  return nodes;
}

std::vector<store::TreeRecord> ReadTreeSource(const std::filesystem::path& file, TreeKind kind) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves `in` failed, so the read fails here.
  if (!in) throw SourceError(file.string() + ": lecture impossible");
  return ParseTreeSource(text.str(), file, kind);
}

std::vector<store::TreeRecord> DefaultThemeTree() {
  store::CategoryTables tables;
  store::FillCategoryTables(tables);
  // The first node has no filter, so it matches everything.
  std::vector<store::TreeRecord> nodes{Node(1, Cp1252("Tous les thèmes"), kEverythingImage)};
  // Domain 0 gets no node; every other domain becomes a level 1 node, followed by its sub-domains
  // at level 2.
  for (int d = 1; d < store::kDomainCount; ++d) {
    nodes.push_back(Node(1, tables.Domain(d).Name, kDomainImage));
    nodes.back().DomainFilter = static_cast<std::uint8_t>(d);
    for (int s = 1; s < store::kSubDomainCount; ++s) {
      // Sub-domain slots with an empty name are left out, which matches the rule CheckSubDomain
      // enforces on sources.
      if (tables.SubDomain(d, s).Name.empty()) continue;
      nodes.push_back(Node(2, tables.SubDomain(d, s).Name, kSubDomainImage));
      nodes.back().DomainFilter = static_cast<std::uint8_t>(d);
      nodes.back().SubDomainFilter = static_cast<std::uint8_t>(s);
    }
  }
  return nodes;
}

std::vector<store::TreeRecord> DefaultMediaTree() {
  std::vector<store::TreeRecord> nodes;
  for (int f = 0; f < store::kMediaFilterCount; ++f) {
    const MediaFilter& filter = MediaFilters()[static_cast<std::size_t>(f)];
    // Filter 0 is the single level 1 node; every other filter sits beneath it at level 2. The
    // index goes in RangeStart[0], as ApplyField stores it.
    nodes.push_back(Node(f == 0 ? 1 : 2, Cp1252(filter.Name), filter.Image));
    nodes.back().RangeStart[0] = f;
  }
  return nodes;
}

void WriteTreeFiles(const std::filesystem::path& dataFolder,
                    const std::vector<store::TreeRecord>& themes,
                    const std::vector<store::TreeRecord>& media) {
  // The file names are the store's stems followed by ".out".
  store::WriteTreeFile((dataFolder / (std::string(store::kThemeTreeStem) + ".out")).string(), themes);
  store::WriteTreeFile((dataFolder / (std::string(store::kMediaTreeStem) + ".out")).string(), media);
}

}  // namespace datatool
