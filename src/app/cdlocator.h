#pragma once
// Finds the encyclopedia's discs by their marker files and points the media
// folders at the drive where the requested disc was found last.
#include <string>

#include "platform/cddrives.h"
#include "views/mediafolders.h"

namespace app {

// Disc a document type needs: 2 for videos, 1 for everything else.
int CdForDocType(int docType);

// True and `folders` set when disc `cd` (1, or any other number for disc 2) is
// in one of the drives; `folders` untouched otherwise.
bool LocateCD(const platform::CdDrives& drives, int cd, views::MediaFolders& folders);

}  // namespace app
