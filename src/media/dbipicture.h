#pragma once
// The one road to the encyclopedia's pictures. A ".dbi" file holds a picture in
// any format the image reader recognises by content; whatever goes wrong, the
// caller gets a picture and goes on.
#include <QImage>
#include <string>

namespace media {

// `folder` (ending in "/", UTF-8) + `name` (cp1252, a blank- or NUL-padded field)
// without surrounding blanks + `extension` (".wav", ".avi", ...).
std::string MediaFilePath(const std::string& folder, const std::string& name, const char* extension);
// The same with ".dbi".
std::string PictureFilePath(const std::string& folder, const std::string& name);

// The file's picture at its own size and depth; a null image when the file is
// missing, unreadable, not a picture or cut short.
QImage ReadPictureFile(const std::string& path);

// The picture `name` from the bitmap folder, or the placeholder; shows the
// hourglass while it reads.
QImage LoadDbiPicture(const std::string& bitmapFolder, const std::string& name);

// The small picture `name` from the small-bitmap folder for an inline picture
// box, or the placeholder; shows the hourglass while it reads.
QImage LoadInlinePicture(const std::string& smallBitmapFolder, const std::string& name);

}  // namespace media
