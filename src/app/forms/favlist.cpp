/*
 * A list of one favourites folder's entries that drags and drops files. A drag carries the
 * selected favourites as file URLs, each path built from the entry's name by the pathOf_ callback,
 * and it offers only a move. While files are dragged over the list, the folder under the pointer
 * is shown selected. A drop is handed on as local paths together with the name of the folder entry
 * it fell on.
 */
#include "app/forms/favlist.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace app {

FavList::FavList(QWidget* parent) : QListWidget(parent) {
  setObjectName("favList");
  setAccessibleName("Favoris");
  setViewMode(QListView::ListMode);
  setIconSize(QSize(16, 16));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

QList<QUrl> FavList::DraggedFiles() const {
  QList<QUrl> urls;
  for (int row = 0; row < count(); ++row) {
    const QListWidgetItem* entry = item(row);
    if (!entry->isSelected()) continue;
    // One selected folder cancels the whole drag, because startDrag gets an empty list and does
    // nothing. pathOf_ must have been set through SetPathOf before any drag.
    if (IsFolder(entry)) return {};
    urls.append(QUrl::fromLocalFile(pathOf_(NameOf(entry))));
  }
  return urls;
}

void FavList::startDrag(Qt::DropActions) {
  const QList<QUrl> urls = DraggedFiles();
  if (urls.isEmpty()) return;
  auto* files = new QMimeData;
  files->setUrls(urls);
  auto* drag = new QDrag(this);
  drag->setMimeData(files);
  // Only a move is offered, whatever the view supports; a drop that nobody accepts yields
  // IgnoreAction.
  if (drag->exec(Qt::MoveAction, Qt::MoveAction) == Qt::IgnoreAction) emit DragEndedWithoutEffect();
}

void FavList::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasUrls()) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void FavList::MarkDropTarget(const QPoint& position) {
  QListWidgetItem* under = itemAt(position);
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* entry = item(row);
    // The selection of favourites is left alone; only folders are switched, so at most one folder
    // is selected while dragging.
    if (IsFolder(entry) && entry != under) entry->setSelected(false);
  }
  if (under != nullptr && IsFolder(under)) under->setSelected(true);
}

void FavList::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasUrls()) return event->ignore();
  MarkDropTarget(event->position().toPoint());
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void FavList::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  const QListWidgetItem* under = itemAt(event->position().toPoint());
  event->setDropAction(Qt::MoveAction);
  event->accept();
  emit FilesDropped(paths, under != nullptr && IsFolder(under) ? NameOf(under) : QString());
}

}  // namespace app
