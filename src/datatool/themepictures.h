#pragma once
// The sidebar's pictures: one per domain and the logo.
#include <filesystem>

namespace datatool {

// Writes theme0.dbi ... theme9.dbi and logo.dbi (PNG data) into `dataFolder`.
void WriteThemePictures(const std::filesystem::path& dataFolder);

}  // namespace datatool
