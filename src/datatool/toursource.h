#pragma once
// The guided tours from their readable sources: one file per tour, named
// "N-name.txt" with N the tour number from 0, holding the header lines
// "Nom: ..." (the band's caption) and "Introduction: ..." (spoken when the tour
// is chosen), then one stop per line as "IDENT title"; blank lines and lines
// starting with "#" are skipped.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "favourites/tourfile.h"

namespace datatool {

struct TourSource {
  std::string name;          // UTF-8
  std::string introduction;  // UTF-8
  std::vector<favourites::TourStop> stops;  // titles in cp1252
  std::filesystem::path file;
};

// The tours in number order. Throws SourceError for a malformed line, a title
// too long for its field, a missing header, a tour without stops or numbers
// that do not run 0, 1, 2, ...
std::vector<TourSource> ReadTourSources(const std::filesystem::path& folder);

// Throws SourceError for a stop whose document is not among `idents`.
void CheckTourStops(const std::vector<TourSource>& tours, const std::set<std::int32_t>& idents);

// Writes DATA/varelo99.c0, c1, ... with every stop still to visit.
void WriteTourFiles(const std::vector<TourSource>& tours, const std::filesystem::path& dataFolder);

}  // namespace datatool
