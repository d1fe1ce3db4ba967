#pragma once
// Tree records as a tree file holds them: an unused record 0, the nodes with
// blank-padded names, each showing the icon of its level, and the end record.
#include <string>
#include <utility>
#include <vector>

#include "store/treefile.h"

namespace testsupport {

inline std::vector<store::TreeRecord> TreeRecords(const std::vector<std::pair<int, std::string>>& nodes) {
  std::vector<store::TreeRecord> records(1);
  for (const auto& [level, name] : nodes) {
    store::TreeRecord r;
    r.Name = name + std::string(store::kTreeNameWidth - name.size(), ' ');
    r.Level = static_cast<std::uint8_t>(level);
    r.Image = static_cast<std::uint8_t>(level);
    records.push_back(r);
  }
  records.emplace_back();
  return records;
}

}  // namespace testsupport
