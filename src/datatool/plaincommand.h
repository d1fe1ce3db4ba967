#pragma once
#include <cstdint>
#include <ostream>
#include <string>

namespace datatool {

// plain DATA --ident N: what copying the article puts on the clipboard (its
// title, a line break, its plain text), in UTF-8 with LF line ends. Markup
// faults go to `err`. Exit 0; 1 when the document is no article, with the
// message the viewer would show.
int RunPlainCommand(const std::string& dataFolder, std::int32_t ident, std::ostream& out, std::ostream& err);

}  // namespace datatool
