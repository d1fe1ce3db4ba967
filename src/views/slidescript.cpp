/*
 * Splits slide scripts into tokens and maps command words and wait times to the values the slide
 * show acts on.
 */
#include "views/slidescript.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "common/letters.h"

namespace views {

std::string SlideScript::NextSlideToken() {
  std::string token;
  while (position_ < text_.size()) {
    const char c = text_[position_++];
    // The separator is consumed. With "\r\n", the "\n" is skipped at the start of the next token.
    if (c == ':' || c == '\r') break;
    if (c != '\n') token += c;
  }
  return std::string(common::TrimBlanks(token));
}

std::string SlideCommand(std::string_view token) {
  const std::string word = common::LowerCp1252(token);
  for (const char* command : {"bmp", "cap", "snd", "wait", "lnk"})
    if (word == command) return word;
  return {};
}

int WaitMilliseconds(std::string_view seconds) {
  seconds = common::TrimBlanks(seconds);
  double value = 0;
  std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
  const double ms = std::round(value * 1000);
  // Unparsed text leaves value at 0, so it gives 0 like zero or negative input; "2.5" gives 2500.
  if (!(ms > 0)) return 0;
  return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

}  // namespace views
