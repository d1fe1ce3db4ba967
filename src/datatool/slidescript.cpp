#include "datatool/slidescript.h"

#include <algorithm>
#include <array>

#include "common/letters.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

constexpr std::array<std::string_view, 5> kWords = {"bmp", "cap", "snd", "wait", "lnk"};

std::vector<std::string> Tokens(std::string_view script) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char c : script) {
    if (c == ':' || c == '\r') {
      tokens.push_back(TrimBlanks(token));
      token.clear();
    } else if (c != '\n') {
      token += c;
    }
  }
  if (!TrimBlanks(token).empty()) tokens.push_back(TrimBlanks(token));
  return tokens;
}

}  // namespace

std::vector<SlideCommand> ReadSlideScript(std::string_view script) {
  const std::vector<std::string> tokens = Tokens(script);
  std::vector<SlideCommand> commands;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const std::string word = common::LowerCp1252(tokens[k]);
    if (std::find(kWords.begin(), kWords.end(), word) == kWords.end()) continue;
    commands.push_back({word, k + 1 < tokens.size() ? tokens[k + 1] : std::string()});
    ++k;
  }
  return commands;
}

}  // namespace datatool
