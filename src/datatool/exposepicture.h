#pragma once
// The small picture at the head of the exposé assistant's outline.
#include <filesystem>

namespace datatool {

// Writes SMALLBMP/rm.dbi: a notepad with the indented lines of an outline.
void WriteExposePicture(const std::filesystem::path& smallBitmapFolder);

}  // namespace datatool
