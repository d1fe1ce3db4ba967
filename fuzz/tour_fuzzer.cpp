// Arbitrary bytes as a tour file and as the user's file of visited stops.
// Every whole record is a stop whose fields are the record's bytes, a tail is
// reported and left out, and a stop written back reads the same; the marks
// file gives marks only for the lines it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "favourites/tourfile.h"
#include "favourites/tourmarks.h"
#include "fuzzfolder.h"
#include "store/littleendian.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Write("varelo99.c0", bytes);
  const auto tour = favourites::ReadTourFile(fuzz::Folder() + "varelo99.c0");
  if (!tour || tour->stops.size() != size / favourites::kTourRecordSize ||
      tour->cutShort != (size % favourites::kTourRecordSize != 0))
    __builtin_trap();
  for (std::size_t i = 0; i < tour->stops.size(); ++i) {
    const favourites::TourStop& stop = tour->stops[i];
    const std::string_view record = bytes.substr(i * favourites::kTourRecordSize, favourites::kTourRecordSize);
    if (stop.title != record.substr(0, favourites::kTourTitleSize) ||
        stop.ident != store::GetLong(reinterpret_cast<const unsigned char*>(record.data()) + 30) ||
        stop.visited != (record[34] != 0 || record[35] != 0))
      __builtin_trap();
    const auto back = favourites::ParseTourRecords(favourites::EncodeTourRecord(stop));
    if (back.cutShort || back.stops.size() != 1 || back.stops[0].title != stop.title ||
        back.stops[0].ident != stop.ident || back.stops[0].visited != stop.visited)
      __builtin_trap();
  }
  fuzz::Write("visites", bytes);
  const favourites::TourMarks marks(fuzz::Folder() + "visites");
  if (bytes.empty() && marks.Visited(0, {1, 0})) __builtin_trap();
  return 0;
}
