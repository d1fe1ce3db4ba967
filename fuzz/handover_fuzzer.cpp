// Arbitrary bytes as a line handed over by another program. An accepted line
// gives a command that could be a path, without blanks at its ends, and the
// line made from it reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/handovermessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto message = app::ParseHandOverLine(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!message) return 0;
  const std::string& command = message->command;
  if (command.size() > app::kLongestCommand || message->topic.empty()) __builtin_trap();
  if (!command.empty() && (command.front() == ' ' || command.back() == ' ')) __builtin_trap();
  if (message->topic.find('\t') != std::string::npos) __builtin_trap();
  std::string line = app::HandOverLine(message->topic, command);
  line.pop_back();
  const auto again = app::ParseHandOverLine(line);
  if (!again || again->topic != message->topic || again->command != command) __builtin_trap();
  return 0;
}
