#pragma once
// The pictures of the about box: its frame "velabout.dbi" and the credits
// "velinfo.bmp" that scroll inside the frame's window.
#include <filesystem>

namespace datatool {

// The frame leaves its credits window at (154, 140), 267 × 239 pixels, with
// the scroll bar's place to its right.
void WriteAboutPictures(const std::filesystem::path& bitmapFolder);

}  // namespace datatool
