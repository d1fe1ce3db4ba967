/*
 * Lowers code page 1252 letters byte by byte, and trims blanks or punctuation from the ends of a
 * view. The trims return views into the caller's text, so that text must outlive them.
 */
#include "common/letters.h"

namespace common {

char LowerCp1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  // ASCII capitals and the accented capitals 0xC0..0xDE sit 0x20 below their small forms: 0xC9
  // becomes 0xE9. 0xD7 is left unchanged.
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A: case 0x8C: case 0x8E: return static_cast<char>(b + 0x10);  // Š Œ Ž
    case 0x9F: return static_cast<char>(0xFF);                             // Ÿ
    default: return c;
  }
}

std::string LowerCp1252(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCp1252(c);
  return lower;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An empty or all-blank view gives the empty view. Otherwise a last non-blank exists, so the
  // length cannot go negative: "  ab " gives "ab".
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrimPunctuation(std::string_view word) {
  constexpr std::string_view kPunctuation = " ,.;:-()[]!?'\"";
  const auto first = word.find_first_not_of(kPunctuation);
  if (first == std::string_view::npos) return {};
  return word.substr(first, word.find_last_not_of(kPunctuation) - first + 1);
}

}  // namespace common
