/*
 * Turns the stored "TDHTab" text into the tab to open on.
 */
#include "companion/companionsettings.h"

#include <charconv>
#include <cmath>

namespace companion {

int StartTab(std::string_view stored) {
  const auto first = stored.find_first_not_of(' ');
  double value = 0;
  if (first != std::string_view::npos) {
    std::string_view number = stored.substr(first);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  }
  // nearbyint rounds to the nearest integer, so "2.6" becomes 3. "3.6" becomes 4, which is out of
  // range and falls back to 1. Text that from_chars cannot read leaves value at 0, which also
  // gives 1.
  const double tab = std::nearbyint(value);
  return tab >= 1 && tab <= 3 ? static_cast<int>(tab) : 1;
}

}  // namespace companion
