#pragma once
// The stops of the tours that this user has visited. The tour files belong to
// the installation, which is read-only and shared, so the marks live in a
// small file of the user's own: one line "TOUR STOP IDENT" per visited stop.
// A mark holds only while the stop still leads to the same document, so a
// tour that an update rearranged starts unvisited where it changed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace favourites {

struct StopRef {
  int stop = 0;  // record number, from 1
  std::int32_t ident = 0;
};

class TourMarks {
 public:
  // Reads the marks of `file`; a missing or unreadable file holds none, and
  // lines that are not three numbers are skipped.
  explicit TourMarks(std::filesystem::path file);

  bool Visited(int tour, const StopRef& stop) const;
  // Marks the stops and writes the file atomically (its folder is made when
  // missing). Throws std::system_error when it cannot be written; the marks
  // in memory then stay as they were before.
  void Mark(int tour, const std::vector<StopRef>& stops, bool visited);

 private:
  using Key = std::pair<int, int>;  // tour, stop
  void Save(const std::map<Key, std::int32_t>& marks) const;

  std::filesystem::path file_;
  std::map<Key, std::int32_t> marks_;
};

}  // namespace favourites
