/*
 * Reads the folder of tour sources, where each "N-name.txt" file is one tour. A tour has a "Nom:"
 * line, an "Introduction:" line and one stop per other line, written "IDENT title".
 * ReadTourSources collects the files, sorts them by number, requires the numbers 0, 1, 2… with no
 * gap or repeat, and parses each one with ReadTour. CheckTourStops matches every stop against the
 * known documents. WriteTourFiles encodes each tour's stops with EncodeTourRecord and writes them
 * atomically to the file TourFileName names for its index.
 */
#include "datatool/toursource.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

int TourNumber(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  int number = -1;
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  // The stem must start with digits that are followed either by its end or by '-'. So "0-nom"
  // gives 0 and "12" gives 12, while "nom" and "3x" fail.
  if (error != std::errc() || end == stem.data() || (end != stem.data() + stem.size() && *end != '-'))
    FailAt(file, 0, "le nom d'une visite commence par son numéro (« 0-nom.txt »)");
  return number;
}

favourites::TourStop ParseStop(const std::filesystem::path& file, int number, const std::string& line) {
  std::int32_t ident = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), ident);
  // The ident must be positive and be followed by a space. That space rules out a bare number: "12
  // Paris" gives 12, but "12" alone fails.
  if (error != std::errc() || ident <= 0 || end == line.data() + line.size() || *end != ' ')
    FailAt(file, number, "une étape s'écrit « NUMÉRO titre »");
  const auto title = common::Utf8ToCp1252(TrimBlanks(std::string_view(end, line.data() + line.size() - end)));
  // The title is trimmed and converted before its length is checked, so the limit counts cp1252
  // characters.
  if (!title || title->empty() || title->size() > favourites::kTourTitleSize)
    FailAt(file, number, "titre d'étape vide, de plus de 30 caractères ou hors du code page 1252");
  return {*title, ident, false};
}

// The value of "Field: value", or nothing for another line.
std::optional<std::string> Header(const std::string& line, const std::string& field) {
  // The prefix must match exactly, with the colon right after the name. "Nom : x" does not match,
  // so it is read as a stop and fails there.
  if (!line.starts_with(field + ":")) return std::nullopt;
  return TrimBlanks(std::string_view(line).substr(field.size() + 1));
}

TourSource ReadTour(const std::filesystem::path& file) {
  TourSource tour{"", "", {}, file};
  std::ifstream in(file);
  std::string line;
  // The counter advances on every physical line, blank and comment lines included, so messages
  // point at the real line of the file.
  for (int number = 1; std::getline(in, line); ++number) {
    line = TrimBlanks(line);
    if (line.empty() || line[0] == '#') continue;
    // A repeated header overwrites the earlier value; the last one counts.
    if (auto name = Header(line, "Nom")) tour.name = *name;
    else if (auto introduction = Header(line, "Introduction")) tour.introduction = *introduction;
    else tour.stops.push_back(ParseStop(file, number, line));
  }
  if (tour.name.empty() || tour.introduction.empty()) FailAt(file, 0, "il manque « Nom: » ou « Introduction: »");
  if (tour.stops.empty()) FailAt(file, 0, "une visite sans étape");
  return tour;
}

}  // namespace

std::vector<TourSource> ReadTourSources(const std::filesystem::path& folder) {
  std::vector<std::pair<int, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.emplace_back(TourNumber(entry.path()), entry.path());
  // The pairs sort by number first. A repeated number then fails the check below, because the
  // second copy no longer equals the count: 0, 1, 1 fails at the third file.
  std::sort(files.begin(), files.end());
  std::vector<TourSource> tours;
  for (const auto& [number, file] : files) {
    if (number != static_cast<int>(tours.size()))
      FailAt(file, 0, "les visites sont numérotées 0, 1, 2… sans trou ni doublon");
    tours.push_back(ReadTour(file));
  }
  return tours;
}

void CheckTourStops(const std::vector<TourSource>& tours, const std::set<std::int32_t>& idents) {
  // The first stop whose ident is missing throws; later stops go unchecked.
  for (const auto& tour : tours)
    for (const auto& stop : tour.stops)
      if (!idents.count(stop.ident))
        throw SourceError(tour.file.string() + ": l'étape « " + common::Cp1252ToUtf8(stop.title) +
                          " » vise le document absent " + std::to_string(stop.ident));
}

void WriteTourFiles(const std::vector<TourSource>& tours, const std::filesystem::path& dataFolder) {
  for (std::size_t k = 0; k < tours.size(); ++k) {
    std::string bytes;
    // A tour's records are joined in stop order and written as one file.
    for (const auto& stop : tours[k].stops) bytes += favourites::EncodeTourRecord(stop);
    common::WriteFileAtomically(dataFolder / favourites::TourFileName(static_cast<int>(k)), bytes);
  }
}

}  // namespace datatool
