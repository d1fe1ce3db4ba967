#pragma once
// A tour file, "varelo99.c" + the tour number: one 43-byte record per stop in
// the order of the tour. The installed file is only read; what the reader has
// visited is kept per user (TourMarks).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace favourites {

inline constexpr std::size_t kTourRecordSize = 43;
inline constexpr std::size_t kTourTitleSize = 30;

struct TourStop {
  std::string title;  // cp1252, blank-padded as stored
  std::int32_t ident = 0;
  // The file's own mark; the viewer shows the user's marks instead.
  bool visited = false;
};

struct TourFile {
  std::vector<TourStop> stops;
  // The file ends inside a record, which is left out.
  bool cutShort = false;
};

// "varelo99.c" followed by the number as digits.
std::string TourFileName(int tour);

TourFile ParseTourRecords(std::string_view bytes);
// The tour in `path`; nothing when the file is missing, not a regular file or
// cannot be read.
std::optional<TourFile> ReadTourFile(const std::string& path);
// One record as stored; a title longer than the field is cut.
std::string EncodeTourRecord(const TourStop& stop);

}  // namespace favourites
