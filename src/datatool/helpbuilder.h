#pragma once
// Compiles the readable help sources (one file per topic) into the help file.
#include <filesystem>
#include <string>
#include <vector>

#include "common/helpfile.h"

namespace datatool {

// A `topic:N` link of a help source and the line it is written on.
struct HelpLink {
  int target = 0;
  int line = 0;
};

struct HelpSource {
  common::HelpTopic topic;
  std::filesystem::path file;
  std::vector<HelpLink> links;
};

// Context numbers the two programs ask the help file for, with the contents
// and the help on help; each must have a topic.
const std::vector<int>& RequiredHelpTopics();

// Parses one UTF-8 source: "Topic:" and "Title:" header lines, an empty line,
// then the HTML body. Links must be written href="topic:N". Throws SourceError
// naming the file and line.
HelpSource ParseHelpSource(const std::string& text, const std::filesystem::path& file);

// The topics of `sources`; throws SourceError for a number used twice, a link
// to a topic that no source defines or a `required` number without a topic.
std::vector<common::HelpTopic> CheckHelpSources(const std::vector<HelpSource>& sources,
                                                const std::vector<int>& required);

// Reads every "*.txt" of `sources`, checks them against RequiredHelpTopics()
// and writes `file`; the same sources always give the same bytes.
void BuildHelpFile(const std::filesystem::path& sources, const std::filesystem::path& file);

}  // namespace datatool
