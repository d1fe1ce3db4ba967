#pragma once
#include <ostream>
#include <string>

namespace datatool {

// Looks `prefixUtf8` up as the search box would, in theme node `theme` and
// media filter `media`, and prints "RECORD<TAB>KEYWORD<TAB>POSITION<TAB>DOCTYPE"
// in UTF-8. False when no keyword begins with it. Throws StoreError or
// SourceError (a prefix the code page cannot hold).
bool PrintKeyword(const std::string& dataFolder, const std::string& prefixUtf8, int theme, int media,
                  std::ostream& out);

}  // namespace datatool
