#pragma once
// The main window's background pictures, one per screen width.
#include <filesystem>

namespace datatool {

// Writes back640.bmp, back800.bmp, back1024.bmp and back1600.bmp
// into `bitmapFolder`.
void WriteBackgrounds(const std::filesystem::path& bitmapFolder);

}  // namespace datatool
