#include "datatool/imagefile.h"

#include <QBuffer>
#include <QByteArray>
#include <string_view>

#include "common/atomicfile.h"
#include "datatool/sourcedocument.h"

namespace datatool {

// 96 dots per inch. A new image takes the resolution of the screen, if the
// process has one, and PNG and JPEG files record it: without a fixed value
// the same picture gave other bytes under a window system.
constexpr int kDotsPerMetre = 3780;

void SaveImage(const QImage& image, const std::filesystem::path& path, const char* format, int quality) {
  QImage fixed = image;
  fixed.setDotsPerMeterX(kDotsPerMetre);
  fixed.setDotsPerMeterY(kDotsPerMetre);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!fixed.save(&buffer, format, quality))
    throw SourceError(path.string() + ": image impossible à encoder en " + format);
  common::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace datatool
