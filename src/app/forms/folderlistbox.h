#pragma once
#include <QListWidget>
#include <QString>

namespace app {

// A list of folders as a folder chooser shows it: the folders from the root
// down to the current one, then the current one's sub-folders. Opening an item
// (double click, Enter) makes it the current folder.
class FolderListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderListBox(QWidget* parent);

  // The current folder, without a trailing "/" except for the root.
  const QString& Path() const { return path_; }
  // Lists `folder` and announces it as PathChanged.
  void SetPath(const QString& folder);

 signals:
  void PathChanged(const QString& folder);

 private:
  void AddFolder(const QString& path, const QString& text, int depth, bool open);

  QString path_;
};

}  // namespace app
