#pragma once
// Reads a slide-show script as the viewer does: tokens end at ":" or a
// carriage return, line feeds are dropped, blanks trimmed; a command word,
// in any case, takes the next token as its argument. Commas are ordinary
// characters, so captions may hold them.
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

struct SlideCommand {
  std::string word;      // "bmp", "cap", "snd", "wait" or "lnk", lower case
  std::string argument;  // as written, trimmed
};

// The commands of a cp1252 script in order; other tokens are skipped as the
// viewer skips them.
std::vector<SlideCommand> ReadSlideScript(std::string_view script);

}  // namespace datatool
