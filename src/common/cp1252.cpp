/*
 * Converts between code page 1252 bytes and UTF-8 by way of Unicode code points. Decoding maps
 * each byte to a code point and encodes it as UTF-8. Encoding reads UTF-8 one sequence at a time
 * and maps each code point back to one byte. Only bytes 0x80..0x9F need the table; every other
 * byte is its own code point.
 */
#include "common/cp1252.h"

#include <array>

namespace common {
namespace {

// 0x80..0x9F differ from Latin-1; the rest of the code page equals it.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<unsigned char> UnicodeToCp1252(char32_t cp) {
  // ASCII and 0xA0..0xFF map to the same byte value. Any other code point is searched for in the
  // table, and a match at index i gives byte 0x80 + i.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i], advancing i; nullopt on malformed input.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) { cp = lead; }
  else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
  else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
  else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
  else return std::nullopt;
  // A lead byte that needs more bytes than remain fails before any of them is read.
  if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    // Take "é", encoded as C3 A9. The lead C3 gives cp 0x03 and one extra byte; A9 adds its low
    // six bits 0x29, so cp becomes 0x03 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0 with one extra byte, which is below 0x80, so it is refused.
  if (cp < kMinimum[extra]) return std::nullopt;  // overlong forms
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

// At most three bytes are written, which covers every code point Cp1252ToUnicode returns; for
// example, 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = NextCodePoint(utf8, i);
    if (!cp) return std::nullopt;
    const auto byte = UnicodeToCp1252(*cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string Utf8ToCp1252Lossy(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto cp = NextCodePoint(utf8, i);
    const auto byte = cp ? UnicodeToCp1252(*cp) : std::nullopt;
    // NextCodePoint leaves i unchanged on failure, so this increment is what moves the loop on;
    // each malformed byte becomes one "?".
    if (!cp) ++i;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace common
