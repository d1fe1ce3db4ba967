#pragma once
// The search tool at the left edge of the main window: the keyword list and
// what fills it (themes, media filters, full-text results), type-ahead in
// "SuchMich", opening the selection (a keyword's document, or an entry of a
// downloaded Internet article file), the tabs, the keys the window sees while
// the tool is open, and the hand-over to the assistant and the quick search.
#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/runstate.h"
#include "hypertext/searchhits.h"
#include "search/searchtoolstate.h"
#include "update/articlefile.h"

class QWidget;

namespace store {
struct TreeRecord;
}

namespace app {

class FormHelp;
class FormMain;
class FullTextTool;
class ToolKitPanel;

class SearchToolController : public QObject {
  Q_OBJECT
 public:
  // `internetFolder` is the download folder of the Internet article files.
  SearchToolController(FormMain& window, const DataFiles& files, search::SearchToolState& state,
                       Dispatcher& dispatcher, DocumentOpener& opener, FormHelp& help,
                       const std::string& internetFolder);

  // Lists the range of the current mode, theme and media filter, without selection.
  void FillKeywordList();
  // A click on tab 1..6.
  void ShowTab(int tab);
  // Selects the first item that begins with `text`; a text that begins no item
  // leaves the selection where it was.
  void TypeAhead(const QString& text);
  void OpenSelection();
  void OpenAssistant();
  // A letter typed over the window while the tool is parked.
  void OpenQuickSearch(const QString& letter);
  // "Mot recherché :" of the article menu: the keyword's document, or when
  // there is none, the full-text search for the word if the user wants it.
  void LookUpWord(const QString& word);
  // The words articles mark: those of the last full-text search while its
  // results are listed, else none.
  hypertext::SearchHits SearchHits() const;

 signals:
  // "&Nouveau favori" of the list's popup, for the selected entry's document.
  void NewFavouriteRequested(const store::DocumentRecord& document);

 protected:
  // The main window sees every key first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire();
  const store::TreeRecord* ThemeNode() const;
  std::pair<std::int32_t, std::int32_t> ListRange() const;
  // Lists the entries of the article file `name` of the download folder.
  void OpenArticleFile(const std::string& name);
  const update::ArticleEntry& InternetEntry(std::int32_t item) const;
  std::int32_t InternetCount() const;
  void OpenInternetEntry(std::int32_t item);
  void ShowListStatus();
  std::int32_t KeywordOfItem(std::int32_t item) const;
  bool ListKey(const QWidget& receiver, int key);
  // Selects the nodes in the two trees and makes them the scope of the lists.
  void SelectScope(int themeNode, int mediaNode);
  // The document of the first keyword of theme 1 and filter 0 that begins
  // with `text`; type 0 when there is none or the index is damaged.
  store::DocumentRecord FindByKeyword(const QString& text);
  // The full-text tab, open, in the widest scope, searching for `text`.
  void StartFullText(const QString& text);

  FormMain& window_;
  ToolKitPanel& tool_;
  const DataFiles& files_;
  search::SearchToolState& state_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  FormHelp& help_;
  FullTextTool* fullTextTool_;  // owned by the search tool's panel
  const std::string& internetFolder_;
  // The article file whose entries list 3 shows: items 1 .. InternetCount().
  std::optional<update::ArticleFile> internetList_;
};

}  // namespace app
