#pragma once
// Letters and word edges of code page 1252 text, as the lookups compare them.
#include <string>
#include <string_view>

namespace common {

char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// The word without leading, then trailing, punctuation: blanks and
// , . ; : - ( ) [ ] ! ? ' and the double quote.
std::string_view TrimPunctuation(std::string_view word);

}  // namespace common
