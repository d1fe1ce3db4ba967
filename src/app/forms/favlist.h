#pragma once
// "favList": the entries of one favourites folder. Favourites are dragged out
// as files (file URLs, move only); files dropped in, from the panel itself or
// from the desktop, are handed on with the folder entry they fell on.
#include <QListWidget>
#include <QStringList>

namespace app {

// The role that tells folders (true) from favourites, and the entry's name as
// the listing holds it (the text shown is trimmed).
inline constexpr int kFavIsFolderRole = Qt::UserRole + 1;
inline constexpr int kFavNameRole = Qt::UserRole + 2;

class FavList : public QListWidget {
  Q_OBJECT
 public:
  explicit FavList(QWidget* parent);

  // The full path of a favourite entry; the panel knows the folder.
  void SetPathOf(std::function<QString(const QString& name)> pathOf) { pathOf_ = std::move(pathOf); }
  static bool IsFolder(const QListWidgetItem* item) { return item->data(kFavIsFolderRole).toBool(); }
  static QString NameOf(const QListWidgetItem* item) { return item->data(kFavNameRole).toString(); }
  // The files a drag of the selection carries; empty when a folder is selected.
  QList<QUrl> DraggedFiles() const;

 signals:
  // `folder` is the folder entry the files fell on, or empty for the folder shown.
  void FilesDropped(const QStringList& paths, const QString& folder);
  // A drag that nobody took.
  void DragEndedWithoutEffect();

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Only the folder under the pointer stays selected among the folders.
  void MarkDropTarget(const QPoint& position);

  std::function<QString(const QString&)> pathOf_;
};

}  // namespace app
