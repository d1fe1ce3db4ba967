#pragma once
// Loads the inline pictures of a text. The loader puts the picture (or its
// placeholder when loading fails) on the drawing surface under `key`, where the
// renderer draws it with DrawImage, and answers its size in twips.
#include <cstdint>
#include <string>

#include "platform/drawingsurface.h"

namespace hypertext {

class PictureProvider {
 public:
  virtual ~PictureProvider() = default;
  // The media picture of document `ident` ("PIP", "PPP").
  virtual platform::TwipSize LoadDocumentPicture(std::int32_t ident, const std::string& key) = 0;
  // A file of the small-bitmap folder, `name` already trimmed ("IMG").
  virtual platform::TwipSize LoadSmallBitmap(const std::string& name, const std::string& key) = 0;
};

}  // namespace hypertext
