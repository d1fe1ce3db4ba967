#include "app/treefill.h"

#include <QTreeWidgetItemIterator>

#include "common/cp1252.h"
#include "store/treeshape.h"

namespace app {

void FillTree(QTreeWidget& tree, const std::vector<store::TreeRecord>& records,
              const QList<QIcon>& images) {
  // items[n] is node n; element 0 stands for the top level.
  std::vector<QTreeWidgetItem*> items{nullptr};
  for (const store::TreeNode& node : store::TreeShape(records)) {
    auto* item = node.Parent == 0 ? new QTreeWidgetItem(&tree)
                                  : new QTreeWidgetItem(items[static_cast<std::size_t>(node.Parent)]);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(node.Text)));
    item->setData(0, kNodeNumberRole, node.Number);
    if (node.Image < images.size()) item->setIcon(0, images[node.Image]);
    items.push_back(item);
  }
  if (items.size() > 1) items[1]->setExpanded(true);
}

void SelectNode(QTreeWidget& tree, int number) {
  for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    if ((*it)->data(0, kNodeNumberRole).toInt() == number) {
      tree.setCurrentItem(*it);
      tree.scrollToItem(*it);  // opens the node's parents too
      return;
    }
}

int CurrentNode(const QTreeWidget& tree, int otherwise) {
  const QTreeWidgetItem* item = tree.currentItem();
  return item ? item->data(0, kNodeNumberRole).toInt() : otherwise;
}

}  // namespace app
