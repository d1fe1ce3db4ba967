/*
 * Reads the per-style poem sources into one list of lines and writes that list out as the poem
 * file. Files are read in sorted name order, and each style's lines keep their source order. Every
 * file must give at least one line for each of the twelve stanza-and-line places. WritePoemFile
 * concatenates the encoded records and passes the bytes to WriteFileAtomically.
 */
#include "datatool/poemsource.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "activities/poemgenerator.h"
#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

// Three stanzas of four lines each.
constexpr int kPlaces = 12;

// "S.L text" with S in 1..3 and L in 1..4.
activities::PoemLine ParseLine(const std::filesystem::path& file, int number, const std::string& line, int style) {
  // The line needs at least one character after "S.L ", as in "2.3 Le vent". The caller has
  // already trimmed the line, so that character is not a blank.
  if (line.size() < 5 || line[1] != '.' || line[3] != ' ' || line[0] < '1' || line[0] > '3' || line[2] < '1' ||
      line[2] > '4')
    FailAt(file, number, "une ligne de poème s'écrit « STROPHE.VERS texte », strophe 1 à 3, vers 1 à 4");
  // The verse limit applies to cp1252 bytes after conversion, compared against kPoemTextSize.
  const auto text = common::Utf8ToCp1252(TrimBlanks(line.substr(4)));
  if (!text || text->size() > activities::kPoemTextSize)
    FailAt(file, number, "vers trop long ou hors du jeu de caractères Windows-1252");
  return {line[0] - '0', line[2] - '0', *text, style};
}

void ReadStyle(const std::filesystem::path& file, std::vector<activities::PoemLine>& lines) {
  // The file's stem picks the style, so "romantisch.txt" gives the romantisch style for every line
  // in it.
  const auto style = activities::KnownPoemStyle(file.stem().string());
  if (!style) FailAt(file, 0, "style de poème inconnu (romantisch, melancholisch, zynisch, sachlich)");
  std::ifstream in(file);
  std::array<bool, kPlaces> filled{};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = TrimBlanks(line);
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(ParseLine(file, number, line, *style));
    // Marks place (stanza − 1) × 4 + line − 1, so "2.3" sets slot 6. Several lines may fill the
    // same place; only an empty place is an error.
    filled[(lines.back().stanza - 1) * 4 + lines.back().line - 1] = true;
  }
  if (std::find(filled.begin(), filled.end(), false) != filled.end())
    FailAt(file, 0, "chaque vers des trois strophes doit avoir au moins une ligne");
}

}  // namespace

std::vector<activities::PoemLine> ReadPoemSources(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // Sorting makes the output independent of directory order, so the same sources always give the
  // same file.
  std::sort(files.begin(), files.end());
  std::vector<activities::PoemLine> lines;
  for (const auto& file : files) ReadStyle(file, lines);
  return lines;
}

void WritePoemFile(const std::vector<activities::PoemLine>& lines, const std::filesystem::path& file) {
  std::string bytes;
  for (const auto& line : lines) bytes += activities::EncodePoemRecord(line);
  common::WriteFileAtomically(file, bytes);
}

}  // namespace datatool
