#pragma once
// The poem file from its readable sources: one file per style, named after the
// style ("romantisch.txt"), one line of verse per source line written as
// "STANZA.LINE text"; blank lines and lines starting with "#" are skipped.
#include <filesystem>
#include <vector>

#include "activities/poemfile.h"

namespace datatool {

// Every line of every style, in file-name then line order. Throws SourceError
// for an unknown style, a malformed line or a style that leaves a place of the
// poem without a line.
std::vector<activities::PoemLine> ReadPoemSources(const std::filesystem::path& folder);

void WritePoemFile(const std::vector<activities::PoemLine>& lines, const std::filesystem::path& file);

}  // namespace datatool
