#include "datatool/imagefile.h"

#include <QBuffer>
#include <QByteArray>
#include <string_view>

#include "common/atomicfile.h"
#include "datatool/sourcedocument.h"

namespace datatool {

void SaveImage(const QImage& image, const std::filesystem::path& path, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality))
    throw SourceError(path.string() + ": image impossible à encoder en " + format);
  common::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace datatool
