#pragma once
// The converter's arithmetic and the way it shows a result.
#include <string>
#include <string_view>

namespace tools {

// The number at the start of `text`, the point as decimal separator: blanks
// are skipped, a sign and digits with one point are read, and the first other
// character (a comma too) ends it. No number gives 0.
double LeadingNumber(std::string_view text);

// value × factorIn ÷ factorOut; 0 when a factor is 0 or the result is no
// finite number, so a damaged table never shows a division by zero.
double ConvertValue(double value, double factorIn, double factorOut);

// The separators of the user's locale.
struct NumberSeparators {
  std::string decimal;
  std::string group;
};

// Empty for 0. From 1 on: thousands grouped and two decimals. Below 1 the
// decimals follow the first significant digit: k leading zeros after the
// point give k + 1 to k + 4 decimals. k is counted on the size of the value,
// so a negative value shows as many decimals as its positive counterpart.
std::string FormatResult(double result, const NumberSeparators& separators);

}  // namespace tools
