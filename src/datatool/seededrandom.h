#pragma once
// A tiny generator of our own for everything the tool draws or synthesises:
// the standard distributions differ between libraries, and the generated
// media must not.
#include <cstdint>
#include <string_view>

namespace datatool {

// A number in [0, 1); advances `state`.
double NextRandom(std::uint32_t& state);

// A number in [low, high); advances `state`.
double RandomBetween(std::uint32_t& state, double low, double high);

// A seed drawn from a media name, so that the same name gives the same file.
std::uint32_t SeedOf(std::string_view name);

}  // namespace datatool
