#include "common/symbolfont.h"

#include <array>

#include "common/cp1252.h"

namespace common {
namespace {

// Codes 0x20 to 0x7E. Digits and most punctuation keep their places.
constexpr std::u32string_view kLow =
    U" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
    U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    U"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";

// Codes 0xA0 to 0xFF; 0xF0 was never assigned. The bracket and integral
// pieces are the parts tall formulas were built from.
constexpr std::u32string_view kHigh =
    U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"
    U"°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
    U"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
    U"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    U"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"
    U" ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";

static_assert(kLow.size() == 0x7F - 0x20);
static_assert(kHigh.size() == 0x100 - 0xA0);

}  // namespace

char32_t SymbolToUnicode(unsigned char code) {
  if (code >= 0x20 && code < 0x7F) return kLow[code - 0x20];
  if (code >= 0xA0 && code != 0xF0 && code != 0xFF) return kHigh[code - 0xA0];
  return Cp1252ToUnicode(code);
}

std::string SymbolTextToUtf8(std::string_view codes) {
  std::string out;
  out.reserve(codes.size() * 3);
  for (const char c : codes) AppendUtf8(out, SymbolToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace common
