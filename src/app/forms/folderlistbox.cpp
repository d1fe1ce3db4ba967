/*
 * Fills a folder chooser's list. SetPath rebuilds the list from the chain of ancestors and then
 * the sub-folders, and each item keeps its full path under kPathRole, so activating an item calls
 * SetPath again with that path.
 */
#include "app/forms/folderlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace app {
namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetPath(item->data(kPathRole).toString()); });
}

void FolderListBox::SetPath(const QString& folder) {
  path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  clear();
  QStringList chain;
  for (QDir dir(path_);; ) {
    // cdUp fails at the root, which ends the loop, and prepend puts the root first: "/home/a"
    // gives "/", "/home", "/home/a".
    chain.prepend(dir.absolutePath());
    if (!dir.cdUp()) break;
  }
  for (int depth = 0; depth < chain.size(); ++depth) {
    const QString name = QFileInfo(chain[depth]).fileName();
    // The root has no file name, so its full path is shown instead; each level is indented by two
    // spaces.
    AddFolder(chain[depth], name.isEmpty() ? chain[depth] : name, depth, true);
  }
  // Set before the sub-folders are added, so the last row is the current folder itself.
  setCurrentRow(count() - 1);
  const QDir current(path_);
  for (const QString& name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    AddFolder(current.filePath(name), name, static_cast<int>(chain.size()), false);
  emit PathChanged(path_);
}

void FolderListBox::AddFolder(const QString& path, const QString& text, int depth, bool open) {
  auto* item = new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                                   QString(depth * 2, ' ') + text, this);
  item->setData(kPathRole, path);
}

}  // namespace app
