#pragma once
// What the viewer keeps for the whole run: the folders, the settings, the data
// files opened at start-up and the category tables. The application owns it
// and lends it to the controllers.
#include <string>

#include "app/viewersettings.h"
#include "store/categorytables.h"
#include "store/documentstore.h"
#include "store/fulltextfile.h"
#include "store/keywordfiles.h"
#include "store/timelinefile.h"
#include "views/mediafolders.h"

namespace app {

struct Folders {
  std::string DataFolder;
  std::string ProgramFolder;
  std::string FavoritesFolder;
};

// Open from start-up to the end of the run, and only read.
struct DataFiles {
  store::DocumentStore documents;
  store::KeywordFiles keywords;
  store::FullTextFile fullText;
  store::TimelineFile timeline;
};

struct RunState {
  Folders folders;
  views::MediaFolders media;
  ViewerSettings settings;
  DataFiles files;
  store::CategoryTables categories;
};

}  // namespace app
