/*
 * Keeps the user's visited stops as a map from (tour, stop) to the document ident the stop led to
 * when it was marked. The constructor loads that map once. Mark works on a copy, writes the copy
 * through Save and only then takes it over.
 */
#include "favourites/tourmarks.h"

#include <fstream>
#include <sstream>
#include <string>

#include "common/atomicfile.h"

namespace favourites {

TourMarks::TourMarks(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int tour = 0, stop = 0;
    std::int32_t ident = 0;
    std::string rest;
    // The extra read must fail, so a line with a fourth field is skipped. A later line for the
    // same tour and stop overwrites an earlier one.
    if (fields >> tour >> stop >> ident && !(fields >> rest)) marks_[{tour, stop}] = ident;
  }
}

bool TourMarks::Visited(int tour, const StopRef& stop) const {
  const auto it = marks_.find({tour, stop.stop});
  return it != marks_.end() && it->second == stop.ident;
}

void TourMarks::Mark(int tour, const std::vector<StopRef>& stops, bool visited) {
  auto marks = marks_;
  for (const StopRef& stop : stops) {
    if (visited) marks[{tour, stop.stop}] = stop.ident;
    else marks.erase({tour, stop.stop});
  }
  // Nothing changed, for example unmarking stops that were never marked, so the file is not
  // rewritten.
  if (marks == marks_) return;
  Save(marks);
  marks_ = std::move(marks);
}

void TourMarks::Save(const std::map<Key, std::int32_t>& marks) const {
  std::string text;
  for (const auto& [key, ident] : marks)
    text += std::to_string(key.first) + ' ' + std::to_string(key.second) + ' ' + std::to_string(ident) + '\n';
  std::filesystem::create_directories(file_.parent_path());
  common::WriteFileAtomically(file_, text, 0600);
}

}  // namespace favourites
