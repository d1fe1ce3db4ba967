/*
 * Turns text typed in the converter into a number, converts it by two unit factors and shows the
 * result with the user's separators. LeadingNumber reads the input, ConvertValue applies the
 * factors, and FormatResult chooses how many decimals to show from LeadingZeros, then builds the
 * text through Formatted and Grouped.
 */
#include "tools/unitconversion.h"

#include <cmath>
#include <charconv>

namespace tools {
namespace {

// Values below 1e-100 all count as having 100 leading zeros, which bounds the loop.
constexpr int kMaxLeadingZeros = 100;

// Leading zeros after the decimal point of |r| (0 for 0.5, 1 for 0.05).
int LeadingZeros(double r) {
  const double size = std::fabs(r);
  int k = 0;
  // Counts each power 10^-i that |r| falls below: 0.05 is below 0.1 but not below 0.01, so k is 1;
  // exactly 0.1 gives 0.
  for (int i = 1; i <= kMaxLeadingZeros; ++i)
    if (size < std::pow(10.0, -i)) ++k;
  return k;
}

// A group separator goes before every digit whose count from the end is a multiple of 3: "1234567"
// with "," becomes "1,234,567"; three digits or fewer get none.
std::string Grouped(const std::string& digits, const std::string& group) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
    out += digits[i];
  }
  return out;
}

// |r| with between `least` and `most` decimals, the separators applied.
std::string Formatted(double r, int least, int most, const NumberSeparators& separators) {
  // Independent of the C locale, which a Qt program sets from the user's.
  char buffer[1024];
  // Rounds to exactly `most` decimals; the sign is dropped here and added back by FormatResult.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(r), std::chars_format::fixed, most).ptr;
  const std::string text(buffer, end);
  const auto point = text.find('.');
  std::string decimals = point == std::string::npos ? std::string() : text.substr(point + 1);
  while (static_cast<int>(decimals.size()) > least && decimals.back() == '0') decimals.pop_back();
  // Without a point, substr(0, npos) takes the whole text.
  std::string out = Grouped(text.substr(0, point), separators.group);
  if (!decimals.empty()) out += separators.decimal + decimals;
  return out;
}

}  // namespace

// Blanks are dropped anywhere, so "1 000.5 km" reads as 1000.5. A sign counts only before any
// digit, and a second point ends the number.
double LeadingNumber(std::string_view text) {
  std::string number;
  bool point = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    if ((c == '-' || c == '+') && number.empty()) {
      number += c;
    } else if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  const bool negative = !number.empty() && number.front() == '-';
  // The sign is removed before from_chars, which accepts no leading '+', and is applied
  // afterwards.
  const std::size_t start = !number.empty() && (number.front() == '-' || number.front() == '+') ? 1 : 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data() + start, number.data() + number.size(), value,
                                            std::chars_format::fixed);
  // A lone sign or point, or a value out of range, gives 0.
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

double ConvertValue(double value, double factorIn, double factorOut) {
  if (factorOut == 0) return 0;
  // With factors as sizes in the base unit, 2 km to m is 2 / 1 × 1000 = 2000.
  const double r = value / factorOut * factorIn;
  return std::isfinite(r) ? r : 0;
}

std::string FormatResult(double result, const NumberSeparators& separators) {
  if (result == 0 || !std::isfinite(result)) return {};
  // k = -1 marks a result of at least 1. Below that, 0.000123 has k = 3, so 4 to 7 decimals:
  // "0.0001230" is trimmed to "0.000123".
  const int k = result >= 1 ? -1 : LeadingZeros(result);
  std::string text = k < 0 ? Formatted(result, 2, 2, separators) : Formatted(result, k + 1, k + 4, separators);
  // A value that rounds away entirely shows no sign.
  if (result < 0 && text.find_first_of("123456789") != std::string::npos) text = "-" + text;
  return text;
}

}  // namespace tools
