/*
 * Encodes and decodes the 216-byte tree records, reads a whole tree file into a vector indexed by
 * node number and writes one back. A record holds the name in bytes 0 to 29, the level and the two
 * domain filters at 30 to 32, the three arrays of fifteen 32-bit numbers at 33, 93 and 153, and
 * the image at 213; bytes 214 and 215 stay zero. ReadTreeFile adds an empty element before the
 * first node and after the last. WriteTreeFile does not remove them, so a vector read here has to
 * lose both before it is written.
 */
#include "store/treefile.h"

#include "common/atomicfile.h"
#include "store/documentrecord.h"
#include "store/keywordfiles.h"
#include "store/readonlyfile.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

constexpr std::size_t kLevelOffset = 30;
constexpr std::size_t kRangeStartOffset = 33;
constexpr std::size_t kRangeEndOffset = 93;
constexpr std::size_t kBucketBaseOffset = 153;
constexpr std::size_t kImageOffset = 213;

using Longs = std::array<std::int32_t, kMediaFilterCount>;

// Fifteen values of 4 bytes each make 60 bytes, which is why the arrays start 60 bytes apart.
void PutLongs(std::string& out, std::size_t offset, const Longs& values) {
  for (const std::int32_t value : values) {
    SetLong(out, offset, value);
    offset += 4;
  }
}

Longs GetLongs(const unsigned char* p) {
  Longs values{};
  for (auto& value : values) {
    value = GetLong(p);
    p += 4;
  }
  return values;
}

// The list of a node is read from the keyword file row by row while it is
// painted, where a failure can no longer be reported: a run that leaves the
// keyword file is refused here, when the tree is read. An empty run reads
// nothing, whatever its bounds.
void CheckRuns(const std::vector<TreeRecord>& nodes, std::int64_t keywordCount, const std::string& path) {
  // Starts at 1 to skip the empty element 0. The closing empty record is not added yet.
  for (std::size_t n = 1; n < nodes.size(); ++n) {
    for (int f = 0; f < kMediaFilterCount; ++f) {
      const std::int64_t start = nodes[n].RangeStart[static_cast<std::size_t>(f)];
      const std::int64_t end = nodes[n].RangeEnd[static_cast<std::size_t>(f)];
      // Runs are half-open. With 500 keywords, start 490 and end 501 ends on keyword 500 and
      // passes; end 502 would need keyword 501 and is refused.
      if (end > start && (start < 1 || end - 1 > keywordCount))
        throw StoreError(path + " : le nœud " + std::to_string(n) + " désigne, pour le filtre " + std::to_string(f) +
                         ", les mots-clés " + std::to_string(start) + " à " + std::to_string(end - 1) +
                         ", hors des " + std::to_string(keywordCount) + " de " + kKeywordFile);
    }
  }
}

}  // namespace

std::string EncodeTreeRecord(const TreeRecord& record) {
  // A long name is refused rather than cut.
  if (record.Name.size() > kTreeNameWidth)
    throw StoreError("le nom de nœud « " + record.Name + " » dépasse " +
                     std::to_string(kTreeNameWidth) + " octets");
  // Zero-filled, so the unused last two bytes are always 0.
  std::string out(kTreeRecordSize, '\0');
  out.replace(0, kTreeNameWidth, FixedWidth(record.Name, kTreeNameWidth));
  out[kLevelOffset] = static_cast<char>(record.Level);
  out[kLevelOffset + 1] = static_cast<char>(record.DomainFilter);
  out[kLevelOffset + 2] = static_cast<char>(record.SubDomainFilter);
  PutLongs(out, kRangeStartOffset, record.RangeStart);
  PutLongs(out, kRangeEndOffset, record.RangeEnd);
  PutLongs(out, kBucketBaseOffset, record.BucketBase);
  out[kImageOffset] = static_cast<char>(record.Image);
  return out;
}

TreeRecord DecodeTreeRecord(const unsigned char* bytes) {
  TreeRecord record;
  // All 30 bytes are kept, padding included; TrimmedTreeName strips it.
  record.Name.assign(reinterpret_cast<const char*>(bytes), kTreeNameWidth);
  record.Level = bytes[kLevelOffset];
  record.DomainFilter = bytes[kLevelOffset + 1];
  record.SubDomainFilter = bytes[kLevelOffset + 2];
  record.RangeStart = GetLongs(bytes + kRangeStartOffset);
  record.RangeEnd = GetLongs(bytes + kRangeEndOffset);
  record.BucketBase = GetLongs(bytes + kBucketBaseOffset);
  record.Image = bytes[kImageOffset];
  return record;
}

std::vector<TreeRecord> ReadTreeFile(const std::string& dataFolder, const std::string& stem) {
  const ReadOnlyFile file(dataFolder + stem + ".out");
  const std::int64_t size = file.Size();
  const auto recordSize = static_cast<std::int64_t>(kTreeRecordSize);
  if (size % recordSize != 0)
    throw StoreError("la taille de " + file.Path() + " (" + std::to_string(size) +
                     " octets) n'est pas un multiple de " + std::to_string(kTreeRecordSize));
  const std::int64_t count = size / recordSize;
  if (count > kMaxTreeNodes)
    throw StoreError(file.Path() + " a " + std::to_string(count) + " nœuds, plus que les " +
                     std::to_string(kMaxTreeNodes) + " permis");
  // The reserve leaves room for the empty element 0, the nodes and the closing empty record.
  std::vector<TreeRecord> nodes(1);
  nodes.reserve(static_cast<std::size_t>(count) + 2);
  std::array<unsigned char, kTreeRecordSize> bytes{};
  for (std::int64_t n = 0; n < count; ++n) {
    // A short read counts as a failure too, since ReadAt returns fewer bytes only at the end of
    // the file, or -1.
    if (file.ReadAt(n * recordSize, bytes.data(), bytes.size()) != recordSize)
      throw StoreError("erreur de lecture dans " + file.Path());
    nodes.push_back(DecodeTreeRecord(bytes.data()));
  }
  CheckRuns(nodes, KeywordRecordCount(dataFolder), file.Path());
  // Level 0 in this record is what stops a walk by level.
  nodes.emplace_back();
  return nodes;
}

void WriteTreeFile(const std::string& path, const std::vector<TreeRecord>& nodes) {
  if (static_cast<std::int64_t>(nodes.size()) > kMaxTreeNodes)
    throw StoreError(path + " : " + std::to_string(nodes.size()) + " nœuds, plus que les " +
                     std::to_string(kMaxTreeNodes) + " permis");
  std::string bytes;
  bytes.reserve(nodes.size() * kTreeRecordSize);
  for (const auto& node : nodes) bytes += EncodeTreeRecord(node);
  common::WriteFileAtomically(path, bytes);
}

}  // namespace store
