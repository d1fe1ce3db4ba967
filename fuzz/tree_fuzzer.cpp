// Arbitrary bytes as a tree file read against a keyword file of as many
// records as the first byte says. Unless the first byte's top bit is set, the
// bytes are cut to whole records, so that most inputs reach the fields. A tree
// that is accepted must give a shape numbered 1..n, and every record of every
// node's keyword run must be readable: the list reads them while it paints.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzfolder.h"
#include "store/keywordfiles.h"
#include "store/storeerror.h"
#include "store/treefile.h"
#include "store/treeshape.h"

namespace {

void CheckShape(const std::vector<store::TreeRecord>& records) {
  const std::vector<store::TreeNode> shape = store::TreeShape(records);
  for (std::size_t k = 0; k < shape.size(); ++k)
    if (shape[k].Number != static_cast<int>(k + 1) || shape[k].Parent >= shape[k].Number) __builtin_trap();
  const int count = static_cast<int>(shape.size());
  if (store::IsTreeNode(records, 0) || store::IsTreeNode(records, count + 1) ||
      (count > 0 && !store::IsTreeNode(records, count)))
    __builtin_trap();
}

void ReadEveryRun(const std::vector<store::TreeRecord>& records, const store::KeywordFiles& keywords) {
  for (const store::TreeRecord& node : records) {
    for (int f = 0; f < store::kMediaFilterCount; ++f) {
      const std::int32_t start = node.RangeStart[static_cast<std::size_t>(f)];
      const std::int32_t end = node.RangeEnd[static_cast<std::size_t>(f)];
      if (end <= start) continue;
      // The run is contiguous: its ends stand for every record between them.
      keywords.ReadKeyword(start);
      keywords.ReadKeyword(end - 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view tree(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 0x80) == 0) tree = tree.substr(0, tree.size() - tree.size() % store::kTreeRecordSize);
  fuzz::Write(store::kKeywordFile, std::string((data[0] & 0x7F) * store::kKeywordRecordSize, 'k'));
  fuzz::Write(store::kBucketFile, "");
  fuzz::Write(std::string(store::kThemeTreeStem) + ".out", tree);
  std::vector<store::TreeRecord> records;
  try {
    records = store::ReadTreeFile(fuzz::Folder(), store::kThemeTreeStem);
  } catch (const store::StoreError&) {
    return 0;
  }
  CheckShape(records);
  try {
    ReadEveryRun(records, store::KeywordFiles(fuzz::Folder()));
  } catch (const store::StoreError&) {
    __builtin_trap();
  }
  return 0;
}
