#include "media/dbipicture.h"

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include "common/cp1252.h"
#include "media/placeholderpicture.h"

namespace media {
namespace {

std::string Trimmed(const std::string& field) {
  const auto blank = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t first = 0;
  std::size_t last = field.size();
  while (first < last && blank(field[first])) ++first;
  while (last > first && blank(field[last - 1])) --last;
  return field.substr(first, last - first);
}

// A JPEG decoder fills the missing rest of a file cut short with grey and
// calls it a success; a whole JPEG file ends with its end-of-image marker.
bool CutShortJpeg(const QByteArray& bytes, const QByteArray& format) {
  return format == "jpeg" && !bytes.endsWith("\xff\xd9");
}

QImage LoadOrPlaceholder(const std::string& path) {
  // Reading reports failure by a null image, never by throwing, so the
  // pointer always comes back.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QImage picture = ReadPictureFile(path);
  QGuiApplication::restoreOverrideCursor();
  return picture.isNull() ? PlaceholderPicture() : picture;
}

}  // namespace

std::string MediaFilePath(const std::string& folder, const std::string& name, const char* extension) {
  return folder + common::Cp1252ToUtf8(Trimmed(name)) + extension;
}

std::string PictureFilePath(const std::string& folder, const std::string& name) {
  return MediaFilePath(folder, name, ".dbi");
}

QImage ReadPictureFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // Read without its name, so that only the content names the format.
  QImageReader reader(&buffer);
  // The reader forgets the format once it has read.
  const QByteArray format = reader.format();
  QImage picture;
  if (!reader.read(&picture) || CutShortJpeg(bytes, format)) return {};
  return picture;
}

QImage LoadDbiPicture(const std::string& bitmapFolder, const std::string& name) {
  return LoadOrPlaceholder(PictureFilePath(bitmapFolder, name));
}

QImage LoadInlinePicture(const std::string& smallBitmapFolder, const std::string& name) {
  return LoadOrPlaceholder(PictureFilePath(smallBitmapFolder, name));
}

}  // namespace media
