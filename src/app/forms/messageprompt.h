#pragma once
// The favourite operations' questions and notices as message boxes over a window.
#include "favourites/userprompt.h"

class QWidget;

namespace app {

class MessagePrompt : public favourites::UserPrompt {
 public:
  explicit MessagePrompt(QWidget& parent) : parent_(parent) {}
  void Notice(const std::string& text, favourites::PromptIcon icon, const std::string& title) override;
  bool AskYesNo(const std::string& text, favourites::PromptIcon icon) override;

 private:
  QWidget& parent_;
};

}  // namespace app
