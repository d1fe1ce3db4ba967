#include "store/treeshape.h"

#include <gtest/gtest.h>

namespace store {
namespace {

// Records as ReadTreeFile gives them: element 0 unused, one empty record at the end.
std::vector<TreeRecord> Records(const std::vector<int>& levels) {
  std::vector<TreeRecord> records(1);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    TreeRecord r;
    r.Name = "  N" + std::to_string(i + 1) + std::string(25, ' ');
    r.Level = static_cast<std::uint8_t>(levels[i]);
    r.Image = static_cast<std::uint8_t>(i + 10);
    records.push_back(r);
  }
  records.emplace_back();
  return records;
}

// (number, parent) of each node added.
std::vector<std::pair<int, int>> Shape(const std::vector<int>& levels) {
  std::vector<std::pair<int, int>> shape;
  for (const auto& node : TreeShape(Records(levels))) shape.emplace_back(node.Number, node.Parent);
  return shape;
}

using Pairs = std::vector<std::pair<int, int>>;

TEST(TreeShape, ParentsFollowTheLevels) {
  const struct {
    std::vector<int> levels;
    Pairs expected;
  } cases[] = {
      // Three top-level nodes; the second has a child that has a child of its own.
      {{1, 2, 2, 1, 2, 3, 1}, {{1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 4}, {6, 5}, {7, 0}}},
      // Climbing back several levels at once returns to the right ancestor.
      {{1, 2, 3, 4, 2, 3}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 5}}},
      {{1}, {{1, 0}}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shape(c.levels), c.expected) << ::testing::PrintToString(c.levels);
}

TEST(TreeShape, ALevelThatJumpsOrIsZeroEndsTheWholeTree) {
  const struct {
    std::vector<int> levels;
    Pairs expected;
  } cases[] = {
      {{1, 3, 1, 2}, {{1, 0}}},
      {{1, 2, 4, 2, 1}, {{1, 0}, {2, 1}}},
      {{2, 1}, {}},
      {{1, 0, 1}, {{1, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shape(c.levels), c.expected) << ::testing::PrintToString(c.levels);
}

TEST(TreeShape, NodesCarryTheTrimmedNameAndTheImage) {
  auto records = Records({1, 2, 2});
  records[2].Name = std::string(kTreeNameWidth, ' ');
  records[3].Name = std::string("Nom") + std::string(kTreeNameWidth - 3, '\0');
  const auto nodes = TreeShape(records);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].Text, "N1");
  EXPECT_EQ(nodes[0].Image, 10);
  EXPECT_EQ(nodes[1].Text, "");
  EXPECT_EQ(nodes[1].Image, 11);
  EXPECT_EQ(nodes[2].Text, "Nom");
}

TEST(TreeShape, RecordsWithoutTheClosingEmptyRecordStopAtTheirEnd) {
  auto records = Records({1, 2});
  records.pop_back();
  EXPECT_EQ(TreeShape(records).size(), 2u);
}

}  // namespace
}  // namespace store
