#pragma once
// Which nodes a tree control receives from the records of a tree file, and
// under which parent: the records are a pre-order list with depths.
#include <cstdint>
#include <string>
#include <vector>

#include "store/treefile.h"

namespace store {

struct TreeNode {
  int Number = 0;  // 1-based, equal to the record number
  int Parent = 0;  // 0 = top level
  std::string Text;  // trimmed name, cp1252
  std::uint8_t Image = 0;
};

// The nodes of `records` (as ReadTreeFile gives them: element 0 unused) in the
// order they are added. A record whose level is not the level of the node
// before it, one deeper, or that of one of its ancestors — a jump of more than
// one level, a level 0 or the end of the records — ends the whole tree.
std::vector<TreeNode> TreeShape(const std::vector<TreeRecord>& records);

// Whether node `number` is one of the nodes TreeShape gives, which are
// numbered 1, 2, ... without gaps.
bool IsTreeNode(const std::vector<TreeRecord>& records, int number);

// The name without its blank or NUL padding.
std::string TrimmedTreeName(const TreeRecord& record);

}  // namespace store
