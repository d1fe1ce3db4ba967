#pragma once
// The program's own short sounds, made once in memory on first use: 101 the
// click, 103 the swoosh of the search panel, 107 a near-silent tick.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace media {

class OwnSounds {
 public:
  // A wave file, or null for a number that names no sound.
  std::shared_ptr<const std::vector<std::uint8_t>> Wave(int id);

 private:
  std::map<int, std::shared_ptr<const std::vector<std::uint8_t>>> made_;
};

}  // namespace media
