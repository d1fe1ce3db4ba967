#pragma once
// What one viewer started from the desktop hands to the viewer already
// running: a topic and a command on one line, "TOPIC<TAB>COMMAND<LF>". The
// topic "SYSTEM" takes the full path of a favourite file.
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view kSystemTopic = "SYSTEM";
inline constexpr std::string_view kFormMainTopic = "FormMain";
// A path is at most this long on Linux; a longer command is no path.
inline constexpr std::size_t kLongestCommand = 4096;
// The topic, its tab and the longest command: a longer line is dropped unread.
inline constexpr std::size_t kLongestHandOverLine = 16 + kLongestCommand;

struct HandOverMessage {
  std::string topic;
  std::string command;  // UTF-8, without blanks at either end
};

// One line without its line feed. Nothing for a line without a topic, with a
// command too long for a path, or that is not valid UTF-8 text (control
// characters other than the tab included).
std::optional<HandOverMessage> ParseHandOverLine(std::string_view line);
// The line, line feed included.
std::string HandOverLine(std::string_view topic, std::string_view command);

}  // namespace app
