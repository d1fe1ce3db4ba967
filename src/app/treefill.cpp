/*
 * Fills the toolkit's tree widgets. FillTree builds items from the nodes of store::TreeShape,
 * tagging each with its node number. BuildInternetNode rebuilds the Internet articles branch,
 * tagged by key instead. SelectNode and CurrentNode find items by node number.
 */
#include "app/treefill.h"

#include <QTreeWidgetItemIterator>

#include "common/cp1252.h"
#include "store/treeshape.h"
#include "update/articlefile.h"

namespace app {
namespace {

constexpr int kInternetImage = 16;
constexpr int kArticleFileImage = 1;

void SetIcon(QTreeWidgetItem& item, const QList<QIcon>& images, int image) {
  // An image index past the end of the list leaves the item without an icon.
  if (image < images.size()) item.setIcon(0, images[image]);
}

}  // namespace

void FillTree(QTreeWidget& tree, const std::vector<store::TreeRecord>& records,
              const QList<QIcon>& images) {
  // items[n] is node n; element 0 stands for the top level.
  std::vector<QTreeWidgetItem*> items{nullptr};
  for (const store::TreeNode& node : store::TreeShape(records)) {
    // Parent 0 puts the item at the top level; any other parent must already be in items, so each
    // parent node must come before its children.
    auto* item = node.Parent == 0 ? new QTreeWidgetItem(&tree)
                                  : new QTreeWidgetItem(items[static_cast<std::size_t>(node.Parent)]);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(node.Text)));
    item->setData(0, kNodeNumberRole, node.Number);
    SetIcon(*item, images, node.Image);
    items.push_back(item);
  }
  // Only the first node added is expanded.
  if (items.size() > 1) items[1]->setExpanded(true);
}

void BuildInternetNode(QTreeWidget& tree, const std::string& folder, const QList<QIcon>& images) {
  for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
    if (tree.topLevelItem(i)->data(0, kNodeKeyRole).toString() == kInternetKey) delete tree.takeTopLevelItem(i);
  auto* top = new QTreeWidgetItem(&tree, {"Articles Internet"});
  top->setData(0, kNodeKeyRole, kInternetKey);
  SetIcon(*top, images, kInternetImage);
  for (const update::ListedArticle& article : update::ListCompleteArticles(folder)) {
    auto* item = new QTreeWidgetItem(top, {QString::fromStdString(common::Cp1252ToUtf8(article.Title))});
    item->setData(0, kNodeKeyRole, QString::fromStdString(article.FileName));
    SetIcon(*item, images, kArticleFileImage);
  }
  top->setExpanded(true);
}

void SelectNode(QTreeWidget& tree, int number) {
  for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    if ((*it)->data(0, kNodeNumberRole).toInt() == number) {
      // The first item whose number matches becomes current, and the search stops there.
      tree.setCurrentItem(*it);
      tree.scrollToItem(*it);  // opens the node's parents too
      return;
    }
}

int CurrentNode(const QTreeWidget& tree, int otherwise) {
  const QTreeWidgetItem* item = tree.currentItem();
  // Internet nodes carry no number, so when one of them is current the fallback is returned.
  return item && item->data(0, kNodeNumberRole).isValid() ? item->data(0, kNodeNumberRole).toInt() : otherwise;
}

}  // namespace app
