/*
 * Produces reproducible numbers from a caller-held 32-bit state advanced by a fixed multiply-add,
 * seeded by a byte hash of a name.
 */
#include "datatool/seededrandom.h"

namespace datatool {

double NextRandom(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The top 24 bits divided by 2^24 give a value in [0, 1).
  return (state >> 8) / 16777216.0;
}

double RandomBetween(std::uint32_t& state, double low, double high) {
  return low + (high - low) * NextRandom(state);
}

std::uint32_t SeedOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace datatool
