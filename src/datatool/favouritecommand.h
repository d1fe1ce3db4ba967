#pragma once
#include <filesystem>
#include <ostream>

namespace datatool {

// favourite FILE.dbl: "Ident: N", "DocType: T", then "Notes:" and the notes in
// UTF-8 with LF line ends, as they stand (no line end added). Exit 1 with a message when the file is no favourite.
int RunFavouriteCommand(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

}  // namespace datatool
