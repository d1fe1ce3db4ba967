/*
 * Maps a document type to the disc it needs and finds that disc. Each drive root is checked, in
 * the order Roots() gives, for the disc's marker file, and the first match points all six media
 * folders below that root.
 */
#include "app/cdlocator.h"

#include <fstream>

#include "common/settings.h"
#include "store/documentrecord.h"

namespace app {

int CdForDocType(int docType) { return docType == store::kVideo ? 2 : 1; }

bool LocateCD(const platform::CdDrives& drives, int cd, views::MediaFolders& folders) {
  const char* marker = cd == 1 ? "varelo99.cd1" : "varelo99.cd2";
  for (const std::string& drive : drives.Roots()) {
    const std::string root = common::WithTrailingSeparator(drive);
    if (!std::ifstream(root + marker).is_open()) continue;
    folders = {root + "media/bmp/",  root + "media/wave/",     root + "media/avi/",
               root + "media/3dm/",  root + "media/smallbmp/", root + "media/inter/"};
    return true;
  }
  return false;
}

}  // namespace app
