#pragma once
// One way to read numbers out of text and one way to write them into settings.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Numeric prefix: leading blanks skipped, an optional sign, then digits up to the
// first other character. Empty or non-numeric text gives 0; values beyond the
// 64-bit range saturate rather than wrap.
std::int64_t ReadNumber(std::string_view text);

// The prefix narrowed to a stored width; a value outside [lo, hi] gives `fallback`.
std::int64_t ReadNumberInRange(std::string_view text, std::int64_t lo, std::int64_t hi,
                               std::int64_t fallback);

// "Str" form: a leading blank for values >= 0 (12 -> " 12", -3 -> "-3").
std::string StrForm(std::int64_t value);

// Plain form, without the blank.
std::string PlainForm(std::int64_t value);

}  // namespace common
