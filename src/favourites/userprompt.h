#pragma once
// The message boxes the favourite operations show; the panel answers them with
// real boxes, tests with a script.
#include <string>

namespace favourites {

enum class PromptIcon { Information, Warning, Question };

class UserPrompt {
 public:
  virtual ~UserPrompt() = default;
  // An empty title stands for the program's title.
  virtual void Notice(const std::string& text, PromptIcon icon, const std::string& title = {}) = 0;
  virtual bool AskYesNo(const std::string& text, PromptIcon icon) = 0;
};

}  // namespace favourites
