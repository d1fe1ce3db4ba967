// Arbitrary bytes as the help file. A file the reader accepts must come back
// the same from the writer's bytes, and each of its topics must be found by
// its number. Only a HelpFileError may come out.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/helpfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<common::HelpTopic> topics;
  try {
    topics = common::ParseHelpFile(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const common::HelpFileError&) {
    return 0;
  }
  if (common::ParseHelpFile(common::FormatHelpFile(topics)) != topics) __builtin_trap();
  for (const common::HelpTopic& topic : topics)
    if (common::FindHelpTopic(topics, topic.number) != &topic) __builtin_trap();
  return 0;
}
