#pragma once
// The viewer's state for the whole run and the start-up and shutdown that
// bring it up and down.
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>
#include <string>

#include "app/cdlocator.h"
#include "app/dispatcher.h"
#include "hypertext/modulestate.h"
#include "app/viewersettings.h"
#include "platform/cddrives.h"
#include "platform/registry.h"
#include "platform/settingsstore.h"
#include "search/searchtoolstate.h"
#include "search/visitedring.h"
#include "store/categorytables.h"
#include "store/documentstore.h"
#include "store/fulltextfile.h"
#include "store/keywordfiles.h"

namespace app {

class FormHelp;
}  // namespace app

namespace views {
class ArticleArea;
struct ViewContext;
}  // namespace views

namespace app {

class FormMain;
class FormSplash;
class FullTextTool;

struct Folders {
  std::string DataFolder;
  std::string ProgramFolder;
  std::string FavoritesFolder;
};

class Application : public QObject {
  Q_OBJECT
 public:
  Application(platform::SettingsStore& settings, platform::Registry& registry,
              const platform::CdDrives& drives);
  ~Application() override;

  // Brings the program up behind the splash window. False when it must end at
  // once (disc refused, data files unreadable); the reason was shown to the user.
  bool Main(const QStringList& arguments);

  // Shows the start document of the "StartUpMode" setting.
  void ShowStartPage();
  // True and the media folders set when disc `cd` is found, possibly after
  // asking the user to insert it.
  bool RequireCD(int cd);

  FormMain* MainWindow() const { return formMain_.get(); }
  const Folders& folders() const { return folders_; }
  const MediaFolders& mediaFolders() const { return media_; }
  const ViewerSettings& settings() const { return settings_; }
  const store::CategoryTables& categories() const { return categories_; }
  const store::DocumentStore& documents() const { return documents_; }
  bool StartingUp() const { return startingUp_; }
  const search::SearchToolState& searchTool() const { return searchTool_; }
  Dispatcher& dispatcher() { return dispatcher_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OpenDataFiles();
  void FillTrees();
  void FitMainWindow();
  void LoadBackground();
  void Unload();
  // Reads a document into CurrentDocument; on failure tells the user and keeps it.
  bool LoadIntoCurrent(std::int32_t ident);
  DispatchHooks Hooks();
  void WireMainWindow();
  // Reads document `ident` and shows it, as a link or a menu item does.
  void ShowIdent(std::int32_t ident);
  void SetFontSize(int size);
  void ShowTab(int tab);
  void FollowLayout();
  void SidebarAction(int action);
  void AddToHistory(const store::DocumentRecord& document);
  void GoBack();
  // F6 and F7: the alphabetical neighbours of the document shown.
  void Step(bool forward);
  void FillHistList();
  void OpenHistoryEntry(int k);
  void WireSearchTool();
  void FillKeywordList();
  std::int32_t KeywordOfItem(std::int32_t item) const;
  void TypeAhead(const QString& text);
  void OpenSelection();
  bool SearchToolKey(int key);
  // Selects the nodes in the two trees and makes them the scope of the lists.
  void SelectScope(int themeNode, int mediaNode);
  void OpenAssistant();
  void OpenQuickSearch(const QString& letter);
  void CreateViews();
  void ClearFrames();
  FormHelp& Help();

  platform::SettingsStore& store_;
  platform::Registry& registry_;
  const platform::CdDrives& drives_;
  std::unique_ptr<FormMain> formMain_;
  std::unique_ptr<FormSplash> splash_;
  std::unique_ptr<FormHelp> help_;
  Folders folders_;
  MediaFolders media_;
  ViewerSettings settings_;
  store::DocumentStore documents_;
  store::KeywordFiles keywords_;
  store::FullTextFile fullText_;
  store::CategoryTables categories_;
  Dispatcher dispatcher_;
  search::SearchToolState searchTool_;
  search::VisitedRing visited_;
  hypertext::ModuleState hypertextState_;
  std::unique_ptr<views::ViewContext> viewContext_;
  std::unique_ptr<views::ArticleArea> articleArea_;
  FullTextTool* fullTextTool_ = nullptr;  // owned by the search tool
  std::vector<std::unique_ptr<DocumentView>> views_;
  bool startingUp_ = false;
  int screenWidth_ = 0;
};

}  // namespace app
