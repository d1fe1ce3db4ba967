#pragma once
// Puts the nodes of a tree file into a tree widget.
#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "store/treefile.h"

namespace app {

// Item data role holding the node's number, which is the index of its record:
// the search tool selects themes and media filters by it.
inline constexpr int kNodeNumberRole = Qt::UserRole;
// Item data role holding the key of the Internet articles' nodes: "inet" for
// the top node, the file's name for each article file below it. Theme nodes
// have none.
inline constexpr int kNodeKeyRole = Qt::UserRole + 1;
inline constexpr const char* kInternetKey = "inet";

// Adds the nodes of `records` (as store::ReadTreeFile gives them) to `tree`,
// each with the icon images[Image] when the list has it, and expands node 1.
void FillTree(QTreeWidget& tree, const std::vector<store::TreeRecord>& records,
              const QList<QIcon>& images);

// Replaces the top node "Articles Internet" of `tree` by one listing the
// complete article files of `folder`, sorted by title.
void BuildInternetNode(QTreeWidget& tree, const std::string& folder, const QList<QIcon>& images);

// Makes node `number` the current item, its parents opened; nothing when the
// tree has no such node.
void SelectNode(QTreeWidget& tree, int number);
// The number of the current theme node, or `otherwise` when none is current.
int CurrentNode(const QTreeWidget& tree, int otherwise);

}  // namespace app
