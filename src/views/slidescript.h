#pragma once
// The script of a slide show: command words and their arguments, read one
// token at a time. A token ends at ":" or a carriage return, so captions may
// hold commas; line feeds are dropped and blanks trimmed.
#include <string>
#include <string_view>

namespace views {

class SlideScript {
 public:
  SlideScript() = default;
  explicit SlideScript(std::string text) : text_(std::move(text)) {}

  // The next token, case kept, and the read position past its separator.
  std::string NextSlideToken();
  // True once the read position reached the script's last character: what is
  // left there is the tail of the last separator.
  bool AtEnd() const { return position_ + 1 >= text_.size(); }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

// The command word `token` stands for, lower case; empty when it is none.
std::string SlideCommand(std::string_view token);

// "wait" seconds as a timer interval: a decimal number, fractions allowed,
// rounded to whole milliseconds. Anything not a positive number gives 0,
// which stands for "no timer": the show waits for "Image suivante".
int WaitMilliseconds(std::string_view seconds);

}  // namespace views
