/*
 * Reads and writes tour files of fixed-size records. ParseTourRecords cuts the bytes into whole
 * records: a title of kTourTitleSize bytes, a long ident at offset 30 through store::GetLong, and
 * a 16-bit visited flag at offset 34. ReadTourFile loads a whole file and parses it, and
 * EncodeTourRecord builds one record the parser reads back.
 */
#include "favourites/tourfile.h"

#include <filesystem>
#include <fstream>

#include "store/littleendian.h"

namespace favourites {
namespace {

constexpr std::size_t kIdentOffset = 30;
constexpr std::size_t kVisitedOffset = 34;
// The size of a file larger than any tour is not believed.
constexpr std::uintmax_t kLargestFile = kTourRecordSize * 100000;

}  // namespace

std::string TourFileName(int tour) { return "varelo99.c" + std::to_string(tour); }

TourFile ParseTourRecords(std::string_view bytes) {
  TourFile tour;
  std::size_t at = 0;
  // A partial record at the end is not parsed but sets `cutShort`.
  for (; at + kTourRecordSize <= bytes.size(); at += kTourRecordSize) {
    const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    // Little-endian 16 bits; any non-zero value counts as visited.
    const int visited = static_cast<std::int16_t>(record[kVisitedOffset] | record[kVisitedOffset + 1] << 8);
    tour.stops.push_back({std::string(bytes.substr(at, kTourTitleSize)), store::GetLong(record + kIdentOffset),
                          visited != 0});
  }
  tour.cutShort = at != bytes.size();
  return tour;
}

std::optional<TourFile> ReadTourFile(const std::string& path) {
  std::error_code error;
  // A missing path, or one that is not a regular file, gives no tour.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream in(path, std::ios::binary);
  // A read that returns fewer bytes than the size gives no tour.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return ParseTourRecords(bytes);
}

std::string EncodeTourRecord(const TourStop& stop) {
  std::string record(kTourRecordSize, '\0');
  record.replace(0, kTourTitleSize, std::string(kTourTitleSize, ' '));
  // Titles are padded with spaces and cut to size: a 5-byte title is followed by kTourTitleSize -
  // 5 spaces.
  record.replace(0, std::min(stop.title.size(), kTourTitleSize), stop.title.substr(0, kTourTitleSize));
  store::SetLong(record, kIdentOffset, stop.ident);
  const char mark = stop.visited ? '\xFF' : '\0';
  // Both bytes are 0xFF, which the parser reads as -1, a non-zero value.
  record[kVisitedOffset] = record[kVisitedOffset + 1] = mark;
  return record;
}

}  // namespace favourites
