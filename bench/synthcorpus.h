#pragma once
// The synthetic encyclopedia of 80,000 documents that the benchmarks share,
// built once into the temporary folder and rebuilt when the generator changed.
#include <cstdint>
#include <filesystem>

namespace bench {

inline constexpr std::int32_t kCorpusDocuments = 80000;

// The folder holding data/, cd1/ and cd2/.
std::filesystem::path SyntheticCorpus();

}  // namespace bench
