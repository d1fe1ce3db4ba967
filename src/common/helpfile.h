#pragma once
// The help file "varelo99.hlp" that both programs open: HTML topics keyed by
// the context numbers the programs ask for. It is UTF-8 throughout:
//
//   VARELO99-AIDE 1 <topic count>\n
//   then per topic:  <number> <byte length> <title>\n <HTML of that length>\n
//
// Topics are stored in ascending number order so that the file is the same
// byte for byte whenever it is built from the same sources.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view kHelpFileName = "varelo99.hlp";
inline constexpr int kHelpContents = 1;
inline constexpr int kHelpOnHelp = 2;
inline constexpr int kHighestHelpTopic = 99999;

struct HelpTopic {
  int number = 0;
  std::string title;  // plain text, one line
  std::string html;

  bool operator==(const HelpTopic&) const = default;
};

// A help file that cannot be read or written; the message says where and why.
class HelpFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Strict UTF-8: no overlong forms, surrogates or code points beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The file's bytes; topics are sorted by number. Throws HelpFileError for a
// topic the reader would refuse (number out of range, repeated, title empty or
// on several lines, text not UTF-8).
std::string FormatHelpFile(std::vector<HelpTopic> topics);

// Throws HelpFileError for anything but a well-formed file.
std::vector<HelpTopic> ParseHelpFile(std::string_view bytes);

std::vector<HelpTopic> ReadHelpFile(const std::filesystem::path& file);
// Replaces `file` whole; throws HelpFileError or std::system_error.
void WriteHelpFile(const std::filesystem::path& file, const std::vector<HelpTopic>& topics);

// The topic with that number in topics sorted as the reader returns them, or nullptr.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int number);

}  // namespace common
