#pragma once
// The media folders on the disc found last, each ending in a separator. The
// disc location fills them; the views read their pictures, sounds and videos
// from them.
#include <string>

namespace views {

struct MediaFolders {
  std::string BitmapFolder;
  std::string WaveFolder;
  std::string VideoFolder;
  std::string ModelFolder;
  std::string SmallBitmapFolder;
  std::string InterFolder;
};

}  // namespace views
