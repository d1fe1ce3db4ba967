#include "hypertext/searchhits.h"

#include <algorithm>

namespace hypertext {
namespace {

constexpr std::string_view kPunctuation = " ,.;:-()[]!?'\"";

unsigned char LowerByte(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  return c == 0x9F ? 0xFF : c;
}

}  // namespace

bool SearchHits::Matches(std::string_view word) const {
  if (criteria_.empty()) return false;
  const std::string folded(TrimPunctuation(LowerCp1252(word)));
  return std::find(criteria_.begin(), criteria_.end(), folded) != criteria_.end();
}

std::string_view TrimPunctuation(std::string_view word) {
  const auto first = word.find_first_not_of(kPunctuation);
  if (first == std::string_view::npos) return {};
  return word.substr(first, word.find_last_not_of(kPunctuation) - first + 1);
}

std::string LowerCp1252(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(LowerByte(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace hypertext
