#pragma once
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/treefile.h"

namespace datatool {

// A theme node asked for on the command line that the theme tree does not show.
class UnknownTheme : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The theme tree of `dataFolder` for a command scoped to node `theme`. Throws
// UnknownTheme when the tree has no such node, StoreError when it cannot be read.
std::vector<store::TreeRecord> ReadThemeTreeFor(const std::string& dataFolder, int theme);

// Looks `prefixUtf8` up as the search box would, in theme node `theme` and
// media filter `media`, and prints "RECORD<TAB>KEYWORD<TAB>POSITION<TAB>DOCTYPE"
// in UTF-8. False when no keyword begins with it. Throws StoreError,
// UnknownTheme or SourceError (a prefix the code page cannot hold).
bool PrintKeyword(const std::string& dataFolder, const std::string& prefixUtf8, int theme, int media,
                  std::ostream& out);

}  // namespace datatool
