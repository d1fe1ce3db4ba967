#pragma once
// A synthetic encyclopedia for scale tests and benchmarks: N articles with
// French-looking words, realistic lengths and link density, idents 1..N.
#include <cstdint>
#include <filesystem>

#include "store/documentwriter.h"

namespace datatool {

// Changes whenever the synthetic documents do, so that cached copies are rebuilt.
inline constexpr int kSynthVersion = 2;

// Document `ident` of a synthetic encyclopedia of `count` documents; the same
// arguments always give the same document.
store::StoredDocument SynthDocument(std::int32_t ident, std::int32_t count);

void BuildSyntheticEncyclopedia(std::int32_t count, const std::filesystem::path& out);

}  // namespace datatool
