/*
 * Tests that FillTree turns a flat list of (level, text) records into nested QTreeWidget items,
 * where each record goes under the latest record one level up. It stores each record's position
 * under kNodeNumberRole, counting from 1 in file order. It takes the icon whose index equals the
 * record's level. It expands the first top-level node but not its child or the second top-level
 * node. An empty record list adds no items.
 */
#include "app/treefill.h"

#include <QPixmap>
#include <gtest/gtest.h>
#include "support/treerecords.h"

namespace app {
namespace {

using testsupport::TreeRecords;

// Builds a solid 16x16 icon, so a test can tell which icon an item got by sampling its middle
// pixel.
QIcon Coloured(Qt::GlobalColor colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

TEST(FillTree, BuildsTheNestingExpandsNodeOneAndKeepsNodeNumbers) {
  QTreeWidget tree;
  // Level 3 has no icon in a list of three.
  FillTree(tree,
           TreeRecords({{1, "Tous les th\xe8mes"}, {2, "Enfant"}, {3, "Petit"}, {1, "Histoire"}, {2, "Antiquit\xe9"}}),
           {Coloured(Qt::black), Coloured(Qt::red), Coloured(Qt::blue)});
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  QTreeWidgetItem* first = tree.topLevelItem(0);
  QTreeWidgetItem* second = tree.topLevelItem(1);
  EXPECT_EQ(first->text(0), QString::fromUtf8("Tous les thèmes"));
  ASSERT_EQ(first->childCount(), 1);
  ASSERT_EQ(first->child(0)->childCount(), 1);
  EXPECT_EQ(first->child(0)->child(0)->text(0), "Petit");
  ASSERT_EQ(second->childCount(), 1);
  EXPECT_EQ(second->child(0)->text(0), QString::fromUtf8("Antiquité"));

  EXPECT_TRUE(first->isExpanded());
  EXPECT_FALSE(first->child(0)->isExpanded());
  EXPECT_FALSE(second->isExpanded());

  // "Histoire" is the fourth record and "Antiquité" the fifth, so the node number is the record's
  // place in the whole list, not its place among siblings.
  EXPECT_EQ(second->data(0, kNodeNumberRole).toInt(), 4);
  EXPECT_EQ(second->child(0)->data(0, kNodeNumberRole).toInt(), 5);
  // Icons are indexed by level itself: the level-1 node shows index 1 (red), not black at index 0.
  // This leaves level 3 past the end of a three-icon list, hence no icon.
  EXPECT_EQ(first->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(first->child(0)->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_TRUE(first->child(0)->child(0)->icon(0).isNull());
}

TEST(FillTree, AnEmptyTreeFileAddsNothing) {
  QTreeWidget tree;
  FillTree(tree, TreeRecords({}), {});
  EXPECT_EQ(tree.topLevelItemCount(), 0);
}

}  // namespace
}  // namespace app
