#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "hyperpage/pagescript.h"

namespace datatool {

// One line per item of the page as the engine reads it: picture, sound, tip
// box, inline window, the hot spots with their kinds, rectangles, arguments
// and sounds, the memory game, the sprite objects and each animation with
// the frames and milliseconds of one cycle (UTF-8).
void PrintPageScript(const hyperpage::PageScript& page, std::ostream& out);

// page DATA --ident N: the script of that document printed as above. Exit 0;
// 1 with a message when the page has no picture, which the viewer refuses.
int RunPageCommand(const std::string& dataFolder, std::int32_t ident, std::ostream& out, std::ostream& err);

}  // namespace datatool
