#pragma once
// The readable sources of the theme and media trees: one node a line, in the
// order of the tree, "level | name | image" followed by "key=value" fields.
#include <filesystem>
#include <string>
#include <vector>

#include "store/treefile.h"

namespace datatool {

// The keys a line accepts: "domain" and "subdomain" in the theme tree, "filter"
// (kept in RangeStart[0]) in the media tree.
enum class TreeKind { kThemes, kMedia };

// Parses UTF-8 source text into the nodes 1, 2, ... of the tree (element 0 is
// node 1). Throws SourceError naming `file` and the line.
std::vector<store::TreeRecord> ParseTreeSource(const std::string& text,
                                               const std::filesystem::path& file, TreeKind kind);

std::vector<store::TreeRecord> ReadTreeSource(const std::filesystem::path& file, TreeKind kind);

// Trees made from the category tables and the media filters, for an
// encyclopedia that has no tree sources.
std::vector<store::TreeRecord> DefaultThemeTree();
std::vector<store::TreeRecord> DefaultMediaTree();

// Writes "varelo99.out" and "media99.out" into `dataFolder`; throws StoreError.
void WriteTreeFiles(const std::filesystem::path& dataFolder,
                    const std::vector<store::TreeRecord>& themes,
                    const std::vector<store::TreeRecord>& media);

}  // namespace datatool
