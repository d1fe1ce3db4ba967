#pragma once
// The theme tree "varelo99.out" and the media tree "media99.out": fixed 216-byte
// records, record n describing node n of a tree listed in pre-order with depths.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace store {

inline constexpr const char* kThemeTreeStem = "varelo99";
inline constexpr const char* kMediaTreeStem = "media99";
inline constexpr std::size_t kTreeRecordSize = 216;
inline constexpr std::size_t kTreeNameWidth = 30;
inline constexpr int kMediaFilterCount = 15;
// Node numbers are kept in 16-bit integers by the search tool.
inline constexpr std::int64_t kMaxTreeNodes = 32767;

struct TreeRecord {
  std::string Name = std::string(kTreeNameWidth, '\0');  // cp1252, blank-padded once read
  std::uint8_t Level = 0;                                // 0 ends the tree
  std::uint8_t DomainFilter = 0;                         // 0 = any domain
  std::uint8_t SubDomainFilter = 0;                      // 0 = any sub-domain
  // Per media filter; in the media tree RangeStart[0] is the filter a node selects.
  std::array<std::int32_t, kMediaFilterCount> RangeStart{};
  std::array<std::int32_t, kMediaFilterCount> RangeEnd{};
  std::array<std::int32_t, kMediaFilterCount> BucketBase{};
  std::uint8_t Image = 0;

  bool operator==(const TreeRecord&) const = default;
};

// The 216 bytes of `record`; throws StoreError for a name longer than its field.
std::string EncodeTreeRecord(const TreeRecord& record);
// `bytes` must hold kTreeRecordSize bytes.
TreeRecord DecodeTreeRecord(const unsigned char* bytes);

// Reads "<dataFolder><stem>.out" to its end. Element n is node n: element 0 is
// empty and one empty record follows the last node, so a walk by level always
// stops. Throws StoreError for a missing file, one not made of whole records,
// one with more than kMaxTreeNodes records, or one with a non-empty keyword run
// (RangeStart to RangeEnd - 1) outside the keyword file of `dataFolder`: the
// files then do not belong together.
std::vector<TreeRecord> ReadTreeFile(const std::string& dataFolder, const std::string& stem);

// Writes `nodes` as records 1, 2, ...: nodes[0] is node 1. Throws StoreError.
void WriteTreeFile(const std::string& path, const std::vector<TreeRecord>& nodes);

}  // namespace store
