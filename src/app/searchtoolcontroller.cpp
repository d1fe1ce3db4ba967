/*
 * Drives the search tool panel: Wire connects the keyword list, the two trees, the type-ahead box,
 * the tabs and the menus to methods that change the shared search::SearchToolState and then refill
 * the list. ListMode decides what a list item is: in mode 1 a keyword record in the range of the
 * theme and media filter, in kResultMode a full-text result mapped through ResultList, and in
 * kInternetMode an entry of the article file held in internetList_. FillKeywordList takes its
 * range from ListRange, and items are read back through KeywordOfItem or InternetEntry, so a mode
 * change must be followed by a refill before items are read. Key presses are filtered for the
 * whole application while the tool is open, and searches are handed to the assistant, the quick
 * search and the full-text tool.
 */
#include "app/searchtoolcontroller.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "app/forms/formassi.h"
#include "app/forms/formhelp.h"
#include "app/forms/formmain.h"
#include "app/forms/formquick.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/popsuch.h"
#include "app/forms/toolkitpanel.h"
#include "app/fulltexttool.h"
#include "app/resstring.h"
#include "app/treefill.h"
#include "common/cp1252.h"
#include "common/letters.h"
#include "search/keywordlookup.h"
#include "store/storeerror.h"
#include "store/treeshape.h"
#include "views/imagelists.h"

namespace app {
namespace {

// On the quiz's player screen letters are typed into the players' names.
constexpr int kQuizPlayerScreen = 103;
// List mode of the full-text results, whose items index ResultList; mode 1, written as a literal,
// is the keyword list of a theme and media filter.
constexpr int kResultMode = 2;
// List mode of the entries of the article file in internetList_, numbered from 1.
constexpr int kInternetMode = 3;
// The domain of a document read from an Internet article file.
constexpr std::uint8_t kInternetDomain = 9;

// The first item from `start` to `end` - 1 whose title begins with `lower`
// (lower case); -1 when none does.
std::int32_t FirstBeginning(const std::string& lower, std::int32_t start, std::int32_t end,
                            const std::function<std::string(std::int32_t)>& titleOf) {
  // A negative start ends the loop at once, so the empty range (-1, -1) finds nothing; start 1 and
  // end 4 check items 1, 2 and 3, reading and lowering each title in turn.
  for (std::int32_t item = start; item >= 0 && item < end; ++item)
    if (common::LowerCp1252(titleOf(item)).starts_with(lower)) return item;
  return -1;
}

}  // namespace

// fullTextTool_ gets a callback that refills the keyword list when its results change.
SearchToolController::SearchToolController(FormMain& window, const DataFiles& files,
                                           search::SearchToolState& state, Dispatcher& dispatcher,
                                           DocumentOpener& opener, FormHelp& help,
                                           const std::string& internetFolder)
    : window_(window),
      tool_(*window.ToolKit()),
      files_(files),
      state_(state),
      dispatcher_(dispatcher),
      opener_(opener),
      help_(help),
      fullTextTool_(new FullTextTool(tool_, state, files.keywords, files.fullText, [this] { FillKeywordList(); })),
      internetFolder_(internetFolder) {
  // The filter is installed on the whole application, so eventFilter sees key presses for every
  // widget and passes on those ListKey does not use.
  Wire();
  QApplication::instance()->installEventFilter(this);
}

void SearchToolController::Wire() {
  KeywordListBox& list = *tool_.Liste();
  // The list asks for each item's text and type when it draws it: in Internet mode from the
  // article file, otherwise from the keyword record KeywordOfItem names.
  list.SetSource([this](std::int32_t item) {
    if (state_.ListMode == kInternetMode) {
      const update::ArticleEntry& entry = InternetEntry(item);
      return KeywordListBox::Entry{entry.Keyword, entry.DocType};
    }
    const store::KeywordEntry entry = files_.keywords.ReadKeyword(KeywordOfItem(item));
    return KeywordListBox::Entry{entry.Keyword, entry.DocType};
  });
  connect(&list, &KeywordListBox::Opened, this, &SearchToolController::OpenSelection);
  connect(&list, &KeywordListBox::MenuRequested, this, [this](QPoint where) {
    const PopSuchChoice choice = ExecPopSuch(&window_, where);
    const std::int32_t item = tool_.Liste()->List().Selection();
    if (choice == PopSuchChoice::Show) OpenSelection();
    // The selection is read after the menu has closed; a new favourite needs a selected item, and
    // the signal goes out only when opener_.Read yields the document at the keyword's Position.
    if (choice == PopSuchChoice::NewFavourite && item >= 0)
      if (const auto record = opener_.Read([this, item] {
            return files_.documents.ReadDocumentAt(files_.keywords.ReadKeyword(KeywordOfItem(item)).Position);
          }))
        emit NewFavouriteRequested(*record);
  });
  connect(tool_.SuchMich(), &QLineEdit::textChanged, this, &SearchToolController::TypeAhead);
  connect(&tool_, &ToolKitPanel::TabClicked, this, &SearchToolController::ShowTab);
  connect(&tool_, &ToolKitPanel::AssistantClicked, this, [this] {
    window_.PlayUiSound(kUiSoundClick);
    OpenAssistant();
  });
  connect(window_.MenuItem("menuDateiAssi"), &QAction::triggered, this, &SearchToolController::OpenAssistant);
  // On the quiz player screen letters are left to the players' names instead of opening the quick
  // search.
  connect(&window_, &FormMain::LetterTyped, this, [this](const QString& letter) {
    if (dispatcher_.CurrentDocument.DocType != kQuizPlayerScreen) OpenQuickSearch(letter);
  });
  // A node with a key names an article file to list, the Internet node itself does nothing, and
  // any other node picks the theme by its number, leaves Internet mode and returns to the keyword
  // list.
  connect(tool_.Tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QString key = item->data(0, kNodeKeyRole).toString();
    if (key == kInternetKey) return;
    if (!key.isEmpty()) return OpenArticleFile(key.toStdString());
    state_.InternetArticles = false;
    state_.ThemeIndex = item->data(0, kNodeNumberRole).toInt();
    state_.ListMode = 1;
    FillKeywordList();
  });
  // The node number indexes MediaTreeTable; unknown nodes are ignored, and the theme is kept while
  // the filter becomes the node's first range start.
  connect(tool_.MediaTree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const auto node = static_cast<std::size_t>(item->data(0, kNodeNumberRole).toInt());
    if (node >= state_.MediaTreeTable.size()) return;
    state_.MediaFilter = state_.MediaTreeTable[node].RangeStart[0];
    state_.MediaFilterName = item->text(0).toStdString();
    state_.InternetArticles = false;
    state_.ListMode = 1;
    FillKeywordList();
  });
}

// Null for any ThemeIndex outside ThemeTree; a negative index becomes huge in the cast and fails
// the same test.
const store::TreeRecord* SearchToolController::ThemeNode() const {
  const auto theme = static_cast<std::size_t>(state_.ThemeIndex);
  return theme < state_.ThemeTree.size() ? &state_.ThemeTree[theme] : nullptr;
}

// The end is exclusive: results give 1 .. ResultEnd - 1, and an article file of 5 entries gives
// {1, 6}, items 1 to 5. The media filter is clamped into 0 .. kMediaFilterCount - 1 before it
// picks the theme node's range.
std::pair<std::int32_t, std::int32_t> SearchToolController::ListRange() const {
  if (state_.ListMode == kResultMode) return {1, state_.ResultEnd};
  if (state_.ListMode == kInternetMode) return {1, InternetCount() + 1};
  const store::TreeRecord* node = ThemeNode();
  if (node == nullptr) return {-1, -1};
  const auto filter = static_cast<std::size_t>(std::clamp(state_.MediaFilter, 0, store::kMediaFilterCount - 1));
  return {node->RangeStart[filter], node->RangeEnd[filter]};
}

void SearchToolController::FillKeywordList() {
  auto [start, end] = ListRange();
  // An empty or inverted range, such as {1, 0} of an unreadable article file, becomes (-1, -1),
  // the list's empty state.
  if (end <= start) start = end = -1;
  KeywordListBox& list = *tool_.Liste();
  list.List().Fill(start, end);
  // Comes after Fill because panel 3 shows the new list's count.
  ShowListStatus();
  list.Refill();
}

// Panels 1 and 2 name the theme and the media filter, panel 3 counts the list.
void SearchToolController::ShowListStatus() {
  const store::TreeRecord* node = ThemeNode();
  // Tested before the theme, since the theme keeps its number while an article file is listed;
  // with neither, panels 1 and 2 keep their text.
  if (state_.InternetArticles) {
    window_.SetStatusPanel(1, "Articles Internet");
    window_.SetStatusPanel(2, "");
  } else if (node != nullptr) {
    window_.SetStatusPanel(1, QString::fromStdString(common::Cp1252ToUtf8(store::TrimmedTreeName(*node))));
    window_.SetStatusPanel(2, QString::fromStdString(state_.MediaFilterName));
  }
  window_.SetStatusPanel(3, QString::fromStdString(tool_.Liste()->List().CountText()));
}

// Tabs 1 and 2 use the keyword list, tab 3 the full-text results; from tab 4 on, panel 1 shows
// string kStrHistoryTab + tab - 4, so tab 5 shows kStrHistoryTab + 1.
void SearchToolController::ShowTab(int tab) {
  tool_.ShowTab(tab);
  if (tab <= 2) {
    // Only the results give way to the keywords: a keyword list keeps its
    // range and its selection.
    if (state_.ListMode == kResultMode) {
      // Returns to the article file's entries when one was listed, otherwise to the keyword list.
      state_.ListMode = state_.InternetArticles ? kInternetMode : 1;
      FillKeywordList();
    } else {
      ShowListStatus();
    }
    tool_.SuchMich()->setFocus();
  } else if (tab == 3) {
    // The list is refilled only when it did not already show the results, and the full-text tool
    // is entered afterwards.
    if (state_.ListMode != kResultMode) {
      state_.ListMode = kResultMode;
      FillKeywordList();
    }
    fullTextTool_->Enter();
  } else {
    window_.SetStatusPanel(1, ResString(common::kStrHistoryTab + tab - 4));
    if (tab == 4) {
      window_.SetStatusPanel(2, "");
      window_.SetStatusPanel(3, "");
    }
  }
}

// Built from the last Criteria only while the results are listed.
hypertext::SearchHits SearchToolController::SearchHits() const {
  return state_.ListMode == kResultMode ? hypertext::SearchHits(state_.Criteria) : hypertext::SearchHits{};
}

// Keyword record of a list item: itself in the keyword list, looked up in the results.
std::int32_t SearchToolController::KeywordOfItem(std::int32_t item) const {
  if (state_.ListMode != kResultMode) return item;
  // Results are numbered from 1, so slot 0 of ResultList never backs an item; item 0 and any item
  // outside the list map to keyword record 0.
  return item >= 1 && item < static_cast<std::int32_t>(state_.ResultList.size())
             ? state_.ResultList[static_cast<std::size_t>(item)]
             : 0;
}

void SearchToolController::TypeAhead(const QString& text) {
  // An empty box leaves the selection as it is.
  if (text.isEmpty()) return;
  // A character the code page cannot hold matches no keyword, as in the full-text boxes.
  std::string prefix = common::Utf8ToCp1252Lossy(text.toStdString());
  KeywordListBox& list = *tool_.Liste();
  try {
    std::int32_t found = -1;
    // The results and the Internet entries are in no alphabetical order: the first that begins so.
    const std::string lower = common::LowerCp1252(prefix);
    if (state_.ListMode == kResultMode) {
      found = FirstBeginning(lower, list.List().Start(), list.List().End(), [this](std::int32_t item) {
        return files_.keywords.ReadKeyword(KeywordOfItem(item)).Keyword;
      });
    } else if (state_.ListMode == kInternetMode) {
      found = FirstBeginning(lower, list.List().Start(), list.List().End(),
                             [this](std::int32_t item) { return InternetEntry(item).Keyword; });
    } else {
      // In keyword mode the lookup goes to search::FindKeyword with the theme, the media filter,
      // the tree and the shared cache.
      found = search::FindKeyword(prefix, state_.ThemeIndex, state_.MediaFilter, state_.ThemeTree, files_.keywords,
                                  state_.Cache);
    }
    // No match keeps the current selection.
    if (found == -1) return;
    list.List().Select(found);
    list.ShowSelection();
  } catch (const store::StoreError&) {
    // A damaged index leaves the selection where it was.
  }
}

// An Internet entry is written straight into the current document; a keyword's document goes
// through opener_.Load, and a failed load returns with the tool still open. Otherwise the tool
// closes and the dispatcher shows CurrentDocument.
void SearchToolController::OpenSelection() {
  const std::int32_t item = tool_.Liste()->List().Selection();
  if (item < 0) return;
  if (state_.ListMode == kInternetMode) {
    OpenInternetEntry(item);
  } else if (!opener_.Load([this, item] {
        return files_.documents.ReadDocumentAt(files_.keywords.ReadKeyword(KeywordOfItem(item)).Position);
      }))
    return;
  window_.CloseSearchTool();
  dispatcher_.ShowDocument();
}

bool SearchToolController::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses while the tool is open, aimed at a widget of the main window, reach ListKey;
  // other objects and windows pass.
  if (event->type() != QEvent::KeyPress || !window_.IsSearchToolOpen()) return false;
  const auto* receiver = qobject_cast<const QWidget*>(watched);
  return receiver != nullptr && receiver->window() == &window_ &&
         ListKey(*receiver, static_cast<QKeyEvent*>(event)->key());
}

// Keys over any control of the window while the tool is open: the arrows move
// the selection, Enter opens it, Esc parks the tool. True when the key was used.
bool SearchToolController::ListKey(const QWidget& receiver, int key) {
  KeywordListBox& list = *tool_.Liste();
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      // At an end of the list Up or Down returns false, so the key goes on to the widget.
      if (!(key == Qt::Key_Up ? list.List().Up() : list.List().Down())) return false;
      list.Refill();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // In the full-text box Enter starts the search (FullTextTool).
      if (receiver.objectName() == "ftrText") return false;
      if (list.List().Selection() >= 0) {
        // Selecting the box's text lets the next typing replace the word; Enter with no selection
        // is still used up.
        tool_.SuchMich()->selectAll();
        OpenSelection();
      }
      return true;
    case Qt::Key_Escape:
      window_.CloseSearchTool();
      return true;
    default:
      return false;
  }
}

// The theme keeps its number while an Internet article file is listed, so
// that the theme of that number is never taken for the Internet articles.
void SearchToolController::OpenArticleFile(const std::string& name) {
  // When the file cannot be read internetList_ stays empty, InternetCount gives -1 and the list
  // shows no items.
  state_.InternetArticles = true;
  internetList_ = update::ArticleFile::Read(internetFolder_ + name);
  state_.ListMode = kInternetMode;
  FillKeywordList();
}

// -1 when the file could not be read, as the list then has no range at all.
std::int32_t SearchToolController::InternetCount() const {
  return internetList_ ? static_cast<std::int32_t>(internetList_->Entries().size()) : -1;
}

// Items are 1-based: item 1 is entry 0, and at() throws std::out_of_range outside 1 ..
// InternetCount(). Valid only while internetList_ holds a file.
const update::ArticleEntry& SearchToolController::InternetEntry(std::int32_t item) const {
  return internetList_->Entries().at(static_cast<std::size_t>(item - 1));
}

// The entry replaces title, type, domain and text of the document shown, which
// keeps its other fields. It has no document number of its own: -1, so that it
// can never be kept as a favourite in the place of that document.
void SearchToolController::OpenInternetEntry(std::int32_t item) {
  const update::ArticleEntry& entry = InternetEntry(item);
  store::DocumentRecord& document = dispatcher_.CurrentDocument;
  // The entry's keyword is brought to the fixed title width of a document record.
  document.Title = store::FixedWidth(entry.Keyword, store::kTitleWidth);
  document.DocType = static_cast<std::uint8_t>(entry.DocType);
  document.Domain = kInternetDomain;
  document.Body = internetList_->Body(entry);
  document.Ident = -1;
}

// Neither ListMode nor the list is changed here; callers refill. The filter name is read from the
// media tree's current item, so it follows the node SelectNode made current.
void SearchToolController::SelectScope(int themeNode, int mediaNode) {
  SelectNode(*tool_.Tree(), themeNode);
  SelectNode(*tool_.MediaTree(), mediaNode);
  state_.InternetArticles = false;
  state_.ThemeIndex = themeNode;
  const auto media = static_cast<std::size_t>(mediaNode);
  // A node outside MediaTreeTable gives filter 0.
  state_.MediaFilter = media < state_.MediaTreeTable.size() ? state_.MediaTreeTable[media].RangeStart[0] : 0;
  const QTreeWidgetItem* item = tool_.MediaTree()->currentItem();
  state_.MediaFilterName = item ? item->text(0).toStdString() : "";
}

void SearchToolController::OpenAssistant() {
  // The assistant starts from the current tree nodes, whether the full-text tab is shown, the
  // full-text box and mode, and the type-ahead text.
  const AssiStart start{CurrentNode(*tool_.Tree(), 1), CurrentNode(*tool_.MediaTree(), 1), tool_.CurrentTab() == 3,
                        fullTextTool_->Text().text(), fullTextTool_->Mode().currentIndex(), tool_.SuchMich()->text()};
  FormAssi dialog(start, state_.ThemeTree, state_.MediaTreeTable, views::images::OutlineImages(), &window_);
  dialog.SetHelp([this](int topic) { help_.ShowTopic(topic); });
  // A cancelled assistant changes nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  const AssiChoice choice = dialog.Choice();
  // Scope, keyword mode and refill come before either branch, so both start from the chosen
  // theme's keyword list.
  SelectScope(choice.themeNode, choice.mediaNode);
  state_.ListMode = 1;
  FillKeywordList();
  if (!choice.fullText) {
    ShowTab(1);
    // The list was filled anew, so the word is looked up even when the box holds it already.
    if (tool_.SuchMich()->text() == choice.word) TypeAhead(choice.word);
    else tool_.SuchMich()->setText(choice.word);
    window_.OpenSearchTool();
    return;
  }
  // The mode and text are set and the tool opened before ShowTab(3) switches to the results and
  // Search runs.
  fullTextTool_->Mode().setCurrentIndex(choice.ftrMode);
  window_.OpenSearchTool();
  fullTextTool_->Text().setText(choice.searchText);
  ShowTab(3);
  fullTextTool_->Search();
}

store::DocumentRecord SearchToolController::FindByKeyword(const QString& text) {
  // A damaged index gives a default record; callers take a DocType of kNoDocument as not found.
  try {
    return search::FindDocumentByKeyword(common::Utf8ToCp1252Lossy(text.toStdString()), state_.ThemeTree,
                                         files_.keywords, files_.documents, state_.Cache);
  } catch (const store::StoreError&) {
    return {};
  }
}

void SearchToolController::StartFullText(const QString& text) {
  fullTextTool_->Text().setText(text);
  // Nodes 1 and 1 are the widest theme and media scope.
  SelectScope(1, 1);
  ShowTab(3);
  window_.ShowSearchTool();
  // Draws the window at once, before Search runs in the same call.
  window_.repaint();
  fullTextTool_->Search();
}

void SearchToolController::OpenQuickSearch(const QString& letter) {
  store::DocumentRecord found;
  // The dialog calls this for each text it looks up; found keeps the last lookup's record, which
  // is shown when the outcome is kDocument.
  const auto lookUp = [this, &found](const QString& text) {
    found = FindByKeyword(text);
    return found.DocType != store::kNoDocument;
  };
  FormQuick dialog(letter, lookUp, &window_);
  dialog.exec();
  if (dialog.Result() == FormQuick::Outcome::kDocument) {
    dispatcher_.CurrentDocument = found;
    dispatcher_.ShowDocument();
  } else if (dialog.Result() == FormQuick::Outcome::kFullText) {
    StartFullText(dialog.Text());
  }
}

void SearchToolController::LookUpWord(const QString& word) {
  const store::DocumentRecord found = FindByKeyword(word);
  if (found.DocType != store::kNoDocument) {
    dispatcher_.CurrentDocument = found;
    dispatcher_.ShowDocument();
    return;
  }
  // With no keyword document the user is asked; Yes starts the full-text search for the same word.
  QMessageBox ask(QMessageBox::Information, ResString(common::kStrTitle), ResString(common::kStrAskFullText),
                  QMessageBox::Yes | QMessageBox::No, &window_);
  if (ask.exec() == QMessageBox::Yes) StartFullText(word);
}

}  // namespace app
