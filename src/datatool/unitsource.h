#pragma once
// The readable source of the unit converter's table: a "[category]" line,
// then its units, one a line as "name | factor" (the size of one such unit in
// the category's base unit, with a point as decimal separator).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/unitfile.h"

namespace datatool {

struct UnitSourceCategory {
  std::string name;  // cp1252
  std::vector<tools::UnitRecord> units;
};

// Parses UTF-8 source text; throws SourceError naming `file` and the line for
// a unit before any category, a category without units, a name that is empty,
// "*", longer than 30 characters, outside code page 1252 or repeated, and a
// factor that is not a positive number.
std::vector<UnitSourceCategory> ParseUnitSource(const std::string& text, const std::filesystem::path& file);

// The file's records: the categories and their "*", then each category's
// units and their "*".
std::vector<tools::UnitRecord> UnitRecords(const std::vector<UnitSourceCategory>& categories);

// Reads `file` and writes the table into `dataFolder` (ending in "/").
void CompileUnitTable(const std::filesystem::path& file, const std::string& dataFolder);

}  // namespace datatool
