/*
 * Turns a pre-order list of depth-tagged records into nodes with parent numbers by keeping the
 * chain of open ancestors, and strips the padding from names for display.
 */
#include "store/treeshape.h"

#include <string_view>

namespace store {

std::string TrimmedTreeName(const TreeRecord& record) {
  const auto end = record.Name.find_last_not_of(std::string_view(" \0", 2));
  const auto begin = record.Name.find_first_not_of(std::string_view(" \0", 2));
  return end == std::string::npos ? std::string() : record.Name.substr(begin, end - begin + 1);
}

std::vector<TreeNode> TreeShape(const std::vector<TreeRecord>& records) {
  std::vector<TreeNode> nodes;
  // ancestors[d] is the last node added at depth d; ancestors[0] is the top level.
  std::vector<int> ancestors{0};
  for (std::size_t n = 1; n < records.size(); ++n) {
    const std::size_t level = records[n].Level;
    // Levels 1, 2, 2, 1 give parents 0, 1, 1, 0. A level 3 right after a level 1 finds only two
    // ancestors and stops the tree.
    if (level == 0 || level > ancestors.size()) break;
    ancestors.resize(level);
    const int number = static_cast<int>(n);
    nodes.push_back({number, ancestors.back(), TrimmedTreeName(records[n]), records[n].Image});
    ancestors.push_back(number);
  }
  return nodes;
}

bool IsTreeNode(const std::vector<TreeRecord>& records, int number) {
  // Rebuilds the whole shape on each call.
  return number >= 1 && static_cast<std::size_t>(number) <= TreeShape(records).size();
}

}  // namespace store
