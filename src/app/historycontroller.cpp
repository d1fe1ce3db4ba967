/*
 * Keeps the history, its list and the Back menu item in step. AddToHistory records each shown
 * document that the history accepts and marks it visited, and FillHistList rebuilds the list with
 * the newest entry first. A double click or the list's right-click popup opens an entry again or
 * proposes it as a favourite. Back and the previous/next items load documents through the opener
 * and then have the dispatcher show them. Back is enabled once the history holds two entries and
 * disabled when fewer remain.
 */
#include "app/historycontroller.h"

#include <QAction>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/forms/formmain.h"
#include "app/forms/popsuch.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "store/documentrecord.h"
#include "views/imagelists.h"

namespace app {
namespace {

// The icon of a document that the program built rather than read.
constexpr int kBuiltDocumentIcon = 28;

// Looks the tree up by object name inside the tool kit panel and dereferences the result, so the
// panel must hold a tree named "HistList".
QTreeWidget& HistList(const FormMain& window) { return *window.ToolKit()->findChild<QTreeWidget*>("HistList"); }

}  // namespace

HistoryController::HistoryController(FormMain& window, search::History& history, search::VisitedRing& visited,
                                     Dispatcher& dispatcher, DocumentOpener& opener)
    : window_(window),
      history_(history),
      visited_(visited),
      dispatcher_(dispatcher),
      opener_(opener) {
  connect(window.MenuItem("menuEditBack"), &QAction::triggered, this, &HistoryController::GoBack);
  connect(window.MenuItem("menuEditPrev"), &QAction::triggered, this, [this] { Step(false); });
  connect(window.MenuItem("menuEditNext"), &QAction::triggered, this, [this] { Step(true); });
  QTreeWidget& list = HistList(window);
  connect(&list, &QTreeWidget::itemDoubleClicked, this, &HistoryController::OpenSelectedEntry);
  // Right-clicks arrive at the viewport rather than at the tree widget, so the filter goes there
  // to catch them for the popup.
  list.viewport()->installEventFilter(this);
}

void HistoryController::AddToHistory(const store::DocumentRecord& document) {
  // "No document" is never recorded: going back to it would read nothing.
  if (document.DocType != store::kNoDocument &&
      search::AddToHistory(history_, {document.Position, store::TrimmedTitle(document), document.DocType})) {
    // Only a document that search::AddToHistory accepted goes into the visited ring; the list is
    // refilled either way.
    visited_.Add(document.Ident);
    // Back needs an entry older than the one shown, so it is enabled only from two entries on.
    if (history_.size() > 1) window_.MenuItem("menuEditBack")->setEnabled(true);
  }
  FillHistList();
}

void HistoryController::GoBack() {
  window_.CloseSearchTool();
  if (const auto previous = search::StepBack(history_)) {
    // The dispatcher shows the document only when the opener could load it; a failed load leaves
    // the current display as it is.
    if (opener_.LoadAt(previous->Position)) dispatcher_.ShowDocument();
  } else {
    QMessageBox::information(&window_, ResString(common::kStrTitle), ResString(common::kStrCannotGoBack));
  }
  // Checked after every attempt, successful or not, so Back turns off as soon as fewer than two
  // entries remain.
  if (history_.size() < 2) window_.MenuItem("menuEditBack")->setEnabled(false);
}

void HistoryController::Step(bool forward) {
  const store::DocumentRecord& current = dispatcher_.CurrentDocument;
  if (current.DocType == store::kNoDocument) return;
  const std::int32_t next = forward ? current.NextIdent : current.PrevIdent;
  // -1 marks a missing neighbour, e.g. PrevIdent -1 on the first article shows the "first article"
  // message and opens nothing.
  if (next == -1) {
    QMessageBox::information(&window_, ResString(common::kStrTitle),
                             ResString(forward ? common::kStrLastArticle : common::kStrFirstArticle));
    return;
  }
  opener_.ShowIdent(next);
}

void HistoryController::ClearHistory() {
  history_.clear();
  FillHistList();
  window_.MenuItem("menuEditBack")->setEnabled(false);
}

void HistoryController::FillHistList() {
  QTreeWidget& list = HistList(window_);
  list.clear();
  const QList<QIcon>& icons = views::images::OutlineImages();
  // Counts k down from the size to 1, so the newest entry is at the top; three entries give keys
  // "a3", "a2", "a1". An empty history skips the loop.
  for (std::size_t k = history_.size(); k >= 1; --k) {
    const search::HistoryEntry& entry = history_[k - 1];
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(entry.Title)));
    // Position -1 marks a built document and gets its own icon; any other entry uses its DocType
    // as the index, and QList::value gives an empty icon for an index out of range.
    item->setIcon(0, icons.value(entry.Position == -1 ? kBuiltDocumentIcon : entry.DocType));
    item->setData(0, Qt::UserRole, QString::fromStdString("a" + common::StrForm(static_cast<std::int64_t>(k))));
  }
}

int HistoryController::SelectedEntry() const {
  // The key is "a" and the entry number.
  const QTreeWidgetItem* item = HistList(window_).currentItem();
  // Drops the leading "a" and reads the number that follows it; without a current item k is 0.
  const int k =
      item ? static_cast<int>(common::ReadNumber(item->data(0, Qt::UserRole).toString().mid(1).toStdString())) : 0;
  // A number outside 1..size, e.g. when the list no longer matches the history, counts as no
  // selection.
  return k >= 1 && k <= static_cast<int>(history_.size()) ? k : 0;
}

void HistoryController::OpenSelectedEntry() { OpenEntry(SelectedEntry()); }

void HistoryController::ProposeSelectedEntry() {
  const int k = SelectedEntry();
  if (k == 0) return;
  const std::int32_t position = history_[static_cast<std::size_t>(k) - 1].Position;
  // Reads the record without showing it; nothing is emitted when the read gives no record.
  if (const auto record = opener_.ReadAt(position))
    emit NewFavouriteRequested(*record);
}

void HistoryController::OpenEntry(int k) {
  if (k < 1 || k > static_cast<int>(history_.size())) return;
  // The search tool closes only after a successful load, so a failed entry leaves the window
  // untouched.
  if (!opener_.LoadAt(history_[static_cast<std::size_t>(k) - 1].Position)) return;
  window_.CloseSearchTool();
  dispatcher_.ShowDocument();
}

bool HistoryController::eventFilter(QObject* watched, QEvent* event) {
  // Only a right-button release opens the popup; every other event passes on unchanged.
  if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
    return QObject::eventFilter(watched, event);
  const PopSuchChoice choice = ExecPopSuch(&window_, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
  if (choice == PopSuchChoice::Show) OpenSelectedEntry();
  if (choice == PopSuchChoice::NewFavourite) ProposeSelectedEntry();
  // The release is still passed on after the popup closes, so the viewport handles it as well.
  return QObject::eventFilter(watched, event);
}

}  // namespace app
