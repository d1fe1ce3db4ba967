/*
 * Parses a signed decimal prefix with saturation, and formats integers for stored settings with or
 * without a leading blank for non-negative values.
 */
#include "common/numbers.h"

#include <limits>

namespace common {

std::int64_t ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // A lone sign with no digits after it reads as 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // The check comes before multiplying. value*10+digit exceeds the maximum exactly when value >
    // (kMax-digit)/10. On overflow the result is +kMax or -kMax, never the 64-bit minimum.
    if (value > (kMax - digit) / 10) return negative ? -kMax : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::int64_t ReadNumberInRange(std::string_view text, std::int64_t lo, std::int64_t hi,
                               std::int64_t fallback) {
  const std::int64_t value = ReadNumber(text);
  return value < lo || value > hi ? fallback : value;
}

std::string StrForm(std::int64_t value) {
  return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

std::string PlainForm(std::int64_t value) { return std::to_string(value); }

}  // namespace common
