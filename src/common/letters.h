#pragma once
// Letter case of code page 1252 text, as the keyword lookups compare it.
#include <string>
#include <string_view>

namespace common {

char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);

}  // namespace common
