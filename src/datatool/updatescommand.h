#pragma once
// Compiles update articles for an FTP server. Each source NAME.txt of the
// folder becomes NAME.lxp: a header ("Title:", "Description:"), a blank line,
// then one section per entry, opened by a line "=== KEYWORD", followed by a
// line "Type: N" and the entry's text in the article markup. The index
// "index.idx" lists the files in name order. Sources are UTF-8.
#include <filesystem>
#include <string_view>

#include "update/articlefile.h"

namespace datatool {

struct UpdateSource {
  std::string Title;        // code page 1252
  std::string Description;  // code page 1252
  std::vector<update::ArticleText> Texts;
};

// Throws std::runtime_error naming what is wrong with the source.
UpdateSource ParseUpdateSource(std::string_view utf8);

// Writes OUT/NAME.lxp for every SRC/NAME.txt and OUT/index.idx.
void BuildUpdates(const std::filesystem::path& src, const std::filesystem::path& out);

}  // namespace datatool
