#pragma once
// Pictures the tool draws, encoded in memory and written like every other file
// of the tool: complete or not at all.
#include <QImage>
#include <filesystem>

namespace datatool {

// Writes `image` in `format` ("PNG", "JPEG", "BMP"; `quality` as QImage::save
// takes it). Throws SourceError when it cannot be encoded, std::system_error
// when it cannot be written.
void SaveImage(const QImage& image, const std::filesystem::path& path, const char* format, int quality = -1);

}  // namespace datatool
