#include "datatool/slidescript.h"

#include "views/slidescript.h"

namespace datatool {

// Walks the script with the viewer's own reader, so the build checks exactly
// what a show will carry out.
std::vector<SlideCommand> ReadSlideScript(std::string_view script) {
  views::SlideScript reader{std::string(script)};
  std::vector<SlideCommand> commands;
  while (!reader.AtEnd()) {
    std::string word = views::SlideCommand(reader.NextSlideToken());
    if (word.empty()) continue;
    commands.push_back({std::move(word), reader.NextSlideToken()});
  }
  return commands;
}

}  // namespace datatool
