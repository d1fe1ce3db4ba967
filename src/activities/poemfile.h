#pragma once
// The poem file: fixed records of 258 bytes, each one line of a poem for one
// place (stanza 1..3, line 1..4) in one style.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace activities {

inline constexpr std::size_t kPoemRecordSize = 258;
inline constexpr std::size_t kPoemTextSize = 255;

struct PoemLine {
  int stanza = 0;
  int line = 0;
  std::string text;  // cp1252, as stored (blank-padded)
  int style = 0;
};

// Every whole record of the file's bytes, in file order; a short tail is no record.
std::vector<PoemLine> ParsePoemRecords(std::string_view bytes);
// The records of a file. A missing file has none; none as well (nullopt) when
// the file exists but cannot be read.
std::optional<std::vector<PoemLine>> ReadPoemFile(const std::string& path);
// One record as stored; a text longer than the field is cut.
std::string EncodePoemRecord(const PoemLine& line);

}  // namespace activities
