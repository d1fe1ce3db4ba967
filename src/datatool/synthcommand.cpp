#include "datatool/synthcommand.h"

#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "datatool/samplebuilder.h"
#include "datatool/treesource.h"

namespace datatool {
namespace {

// Syllables combine into a large vocabulary of plausible words whose first
// letters spread over many letter pairs, as real words do; a few very common
// short words give running text its rhythm (they are in every article).
constexpr std::array<std::string_view, 64> kSyllables = {
    "ba", "ché", "ci", "dé", "fon", "ga", "lu", "ma", "mé", "no", "pa", "par", "ra", "ré", "si", "ta",
    "té", "ti", "to", "ver", "lan", "mon", "gre", "bri", "cor", "den", "fla", "gli", "nor", "pli", "qua", "sel",
    "a", "é", "in", "ou", "ex", "im", "on", "u", "al", "ar", "es", "ol", "ur", "ab", "ec", "om",
    "hu", "jo", "ki", "vi", "wa", "yo", "zé", "sto", "tra", "cla", "dro", "fru", "spé", "psy", "rhé", "oeu"};
constexpr double kVocabulary = 120000.0;
constexpr std::array<std::string_view, 12> kCommon = {
    "le", "la", "de", "des", "et", "en", "un", "une", "est", "qui", "dans", "pour"};

std::string Cp1252(std::string_view utf8) { return common::Utf8ToCp1252(utf8).value_or(""); }

std::string Word(std::mt19937& random) {
  // Word ranks follow a Zipf-like law: low ranks are drawn far more often, so
  // that the vocabulary has words above and below every posting limit.
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto rank = static_cast<std::uint32_t>(std::pow(kVocabulary, unit(random)));
  std::string word;
  std::uint32_t r = rank + 70;
  do {
    word += Cp1252(kSyllables[r % kSyllables.size()]);
    r /= static_cast<std::uint32_t>(kSyllables.size());
  } while (r > 0);
  return word;
}

}  // namespace

store::StoredDocument SynthDocument(std::int32_t ident, std::int32_t count) {
  std::mt19937 random(static_cast<std::uint32_t>(ident) * 2654435761u);
  store::StoredDocument d;
  d.Ident = ident;
  d.DocType = 1;
  d.Domain = static_cast<std::uint8_t>(1 + ident % 9);
  d.SubDomain = static_cast<std::uint8_t>(ident % 7);
  d.Title = Word(random) + " " + Word(random);
  d.Title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(d.Title[0])));
  std::lognormal_distribution<double> length(5.5, 0.7);  // words; median about 250
  std::uniform_int_distribution<std::int32_t> target(1, count);
  std::uniform_int_distribution<int> pick(0, 99);
  const int words = std::min(4000, 20 + static_cast<int>(length(random)));
  std::string& body = d.Body;
  for (int w = 0; w < words; ++w) {
    const int p = pick(random);
    if (p < 2) body += "<ART:" + std::to_string(target(random)) + "@" + Word(random) + "> ";
    else if (p < 45) body += std::string(kCommon[static_cast<std::size_t>(p) % kCommon.size()]) + " ";
    else body += Word(random) + " ";
    if (w % 90 == 89) body += "\r\n";
  }
  return d;
}

void BuildSyntheticEncyclopedia(std::int32_t count, const std::filesystem::path& out) {
  std::vector<SourceDocument> documents(static_cast<std::size_t>(count));
  for (std::int32_t ident = 1; ident <= count; ++ident)
    documents[static_cast<std::size_t>(ident - 1)].document = SynthDocument(ident, count);
  WriteEncyclopedia(documents, DefaultThemeTree(), DefaultMediaTree(), {}, out);
}

}  // namespace datatool
