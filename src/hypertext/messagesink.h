#pragma once
// Where the engine reports faults in a markup text. The window shows each text
// in an error-icon message box; tests write them down.
#include <string>

namespace hypertext {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace hypertext
