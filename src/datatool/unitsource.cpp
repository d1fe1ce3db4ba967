/*
 * Compiles the unit converter's table from its source. ParseUnitSource reads line by line: a
 * "[name]" line opens a category, and every other non-blank, non-"#" line adds a "name | factor"
 * unit to the open category. UnitRecords flattens the categories into the record order the unit
 * file uses. CompileUnitTable reads the source and writes the result through tools::WriteUnitFile.
 */
#include "datatool/unitsource.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "common/cp1252.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

std::string Name(const std::string& utf8, const std::filesystem::path& file, int n) {
  const auto name = common::Utf8ToCp1252(TrimBlanks(utf8));
  // kListEnd is refused as a name because the same text marks the end of each list in the records.
  if (!name || name->empty() || *name == tools::kListEnd) FailAt(file, n, "nom vide, « * » ou hors du jeu 1252");
  if (name->size() > tools::kUnitNameWidth) FailAt(file, n, "nom de plus de 30 caractères");
  return *name;
}

double Factor(const std::string& text, const std::filesystem::path& file, int n) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse as a finite number above zero; "1,5" fails because parsing stops at
  // the comma.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
    FailAt(file, n, "facteur invalide : " + text);
  return value;
}

void CheckNotEmpty(const std::vector<UnitSourceCategory>& categories, const std::filesystem::path& file, int n) {
  // Checks the category being closed, which is the last one pushed; with no categories yet there
  // is nothing to check.
  if (!categories.empty() && categories.back().units.empty()) FailAt(file, n, "catégorie sans unité");
}

}  // namespace

std::vector<UnitSourceCategory> ParseUnitSource(const std::string& text, const std::filesystem::path& file) {
  std::vector<UnitSourceCategory> categories;
  std::set<std::string> names;
  std::istringstream in(text);
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    const std::string line = TrimBlanks(raw);
    if (line.empty() || line.front() == '#') continue;
    // "[]" gives an empty name, which Name rejects.
    if (line.front() == '[' && line.back() == ']') {
      CheckNotEmpty(categories, file, n);
      categories.push_back({Name(line.substr(1, line.size() - 2), file, n), {}});
      // Unit names are unique only within a category, so the same unit may appear in two
      // categories.
      names.clear();
      continue;
    }
    if (categories.empty()) FailAt(file, n, "unité avant la première catégorie");
    // Only the first '|' separates the fields, so the name cannot contain one.
    const auto bar = line.find('|');
    if (bar == std::string::npos) FailAt(file, n, "attendu : nom | facteur");
    tools::UnitRecord unit{Name(line.substr(0, bar), file, n), Factor(TrimBlanks(line.substr(bar + 1)), file, n)};
    if (!names.insert(unit.Name).second) FailAt(file, n, "unité en double");
    categories.back().units.push_back(std::move(unit));
  }
  CheckNotEmpty(categories, file, n);
  // n is then the number of the last line read, which the error names.
  if (categories.empty()) FailAt(file, n, "aucune catégorie");
  return categories;
}

std::vector<tools::UnitRecord> UnitRecords(const std::vector<UnitSourceCategory>& categories) {
  std::vector<tools::UnitRecord> records;
  // The end marker's factor is 0.
  const tools::UnitRecord end{std::string(tools::kListEnd), 0};
  // Record numbers from 1: the categories, their "*", then the unit lists.
  auto first = static_cast<double>(categories.size() + 2);
  for (const auto& category : categories) {
    records.push_back({category.name, first});
    first += static_cast<double>(category.units.size() + 1);
  }
  records.push_back(end);
  for (const auto& category : categories) {
    records.insert(records.end(), category.units.begin(), category.units.end());
    records.push_back(end);
  }
  return records;
}

void CompileUnitTable(const std::filesystem::path& file, const std::string& dataFolder) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": fichier illisible");
  std::ostringstream text;
  text << in.rdbuf();
  // The folder and the file name are joined as plain strings, so dataFolder must end in a
  // separator.
  tools::WriteUnitFile(dataFolder + tools::kUnitFile, UnitRecords(ParseUnitSource(text.str(), file)));
}

}  // namespace datatool
