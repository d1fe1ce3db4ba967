#include "common/sortkey.h"

namespace common {
namespace {

// Folded form of the cp1252 letters 0xC0..0xFF ('\0' where the code is no letter).
constexpr char kFoldHigh[] =
    "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyts"
    "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyty";

}  // namespace

std::string SortKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') key += static_cast<char>(b + 32);
    else if (b == 0x8C || b == 0x9C) key += "oe";
    else if (b == 0xC6 || b == 0xE6) key += "ae";
    else if (b == 0x8A || b == 0x9A) key += 's';
    else if (b == 0x8E || b == 0x9E) key += 'z';
    else if (b == 0x9F) key += 'y';
    else if (b >= 0xC0 && kFoldHigh[b - 0xC0] != '\0') key += kFoldHigh[b - 0xC0];
    else key += c;
  }
  return key;
}

}  // namespace common
