#pragma once
// `check DATA`: validates the data files of an installation that the viewer
// and the companion read record by record (the day-in-history file and the
// converter's table). Faults go to `err` as "erreur : ..."
// lines, gaps that the programs survive as "avertissement : ..." lines.
#include <ostream>
#include <string>

namespace datatool {

// 0 when no fault was found (warnings allowed), 1 otherwise.
int RunCheckCommand(const std::string& dataFolder, std::ostream& out, std::ostream& err);

}  // namespace datatool
