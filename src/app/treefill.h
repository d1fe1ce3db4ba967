#pragma once
// Puts the nodes of a tree file into a tree widget.
#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <vector>

#include "store/treefile.h"

namespace app {

// Item data role holding the node's number, which is the index of its record:
// the search tool selects themes and media filters by it.
inline constexpr int kNodeNumberRole = Qt::UserRole;

// Adds the nodes of `records` (as store::ReadTreeFile gives them) to `tree`,
// each with the icon images[Image] when the list has it, and expands node 1.
void FillTree(QTreeWidget& tree, const std::vector<store::TreeRecord>& records,
              const QList<QIcon>& images);

// Makes node `number` the current item, its parents opened; nothing when the
// tree has no such node.
void SelectNode(QTreeWidget& tree, int number);
// The number of the current node, or `otherwise` when none is current.
int CurrentNode(const QTreeWidget& tree, int otherwise);

}  // namespace app
