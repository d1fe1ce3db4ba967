#pragma once
// The Symbol font of the time put mathematical signs, Greek letters and arrows
// at the places of ordinary code page characters. Today's fonts carry these
// glyphs at their Unicode places, so text in that font is drawn through this
// table.
#include <string>
#include <string_view>

namespace common {

// The character a Symbol-font code stands for; codes the font left empty keep
// their code page 1252 meaning.
char32_t SymbolToUnicode(unsigned char code);
// A whole run of Symbol-font text, as UTF-8.
std::string SymbolTextToUtf8(std::string_view codes);

}  // namespace common
