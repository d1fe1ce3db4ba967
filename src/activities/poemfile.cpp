/*
 * Reads and writes the poem file as a flat run of fixed 258-byte records: one stanza byte, one
 * line byte, 255 text bytes and one style byte. ParsePoemRecords cuts raw bytes into records,
 * ReadPoemFile loads the whole file and hands it to the parser, and EncodePoemRecord builds one
 * record in the same layout.
 */
#include "activities/poemfile.h"

#include <filesystem>
#include <fstream>

namespace activities {

std::vector<PoemLine> ParsePoemRecords(std::string_view bytes) {
  std::vector<PoemLine> lines;
  // Stops before a partial tail: 600 bytes give two records (516 bytes), and the last 84 bytes are
  // dropped.
  for (std::size_t at = 0; at + kPoemRecordSize <= bytes.size(); at += kPoemRecordSize) {
    const std::string_view record = bytes.substr(at, kPoemRecordSize);
    // Going through unsigned char keeps bytes 128..255 as positive ints instead of negative ones.
    lines.push_back({static_cast<unsigned char>(record[0]), static_cast<unsigned char>(record[1]),
                     std::string(record.substr(2, kPoemTextSize)),
                     static_cast<unsigned char>(record[kPoemRecordSize - 1])});
  }
  return lines;
}

std::optional<std::vector<PoemLine>> ReadPoemFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // This is checked before `error`, so a missing file gives an empty list whatever the error code
  // holds.
  if (status.type() == std::filesystem::file_type::not_found) return std::vector<PoemLine>{};
  if (error || status.type() != std::filesystem::file_type::regular) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return ParsePoemRecords(bytes);
}

std::string EncodePoemRecord(const PoemLine& line) {
  // Starting from all blanks pads a short text to the full field, as stored records are.
  std::string record(kPoemRecordSize, ' ');
  record[0] = static_cast<char>(line.stanza);
  record[1] = static_cast<char>(line.line);
  // The count and the inserted text are both capped at 255, so the record keeps its 258 bytes; a
  // 300-byte text loses its last 45.
  record.replace(2, std::min(line.text.size(), kPoemTextSize), line.text.substr(0, kPoemTextSize));
  record[kPoemRecordSize - 1] = static_cast<char>(line.style);
  return record;
}

}  // namespace activities
