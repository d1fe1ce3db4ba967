#pragma once
#include <ostream>
#include <string>

namespace datatool {

// Runs the full-text search of `criteriaUtf8` as the "Texte" tab would, in
// theme node `theme` and media filter `media`, AND unless `any`. Prints one
// "RECORD<TAB>KEYWORD" line per result (UTF-8) to `out` and each message the
// search shows as "message NNN: text" to `messages`. Returns the exit status:
// 0 with results, 2 when there are none, the search was refused or the theme
// tree has no node `theme` (said on `messages`). Throws StoreError or
// SourceError (a text the code page cannot hold).
int RunSearchCommand(const std::string& dataFolder, const std::string& criteriaUtf8, bool any, int theme,
                     int media, std::ostream& out, std::ostream& messages);

}  // namespace datatool
