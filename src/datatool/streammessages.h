#pragma once
// Markup faults of the commands that read articles, one "message: text" line
// each on a stream, in UTF-8.
#include <ostream>

#include "common/cp1252.h"
#include "hypertext/messagesink.h"

namespace datatool {

class StreamMessages : public hypertext::MessageSink {
 public:
  explicit StreamMessages(std::ostream& out) : out_(out) {}
  void ShowError(const std::string& text) override { out_ << "message: " << common::Cp1252ToUtf8(text) << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace datatool
