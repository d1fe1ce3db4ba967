#pragma once
// The keyword index: "varelo99.lut", one 37-byte keyword entry per record, and
// "varelo99.qix", 10-byte buckets of two folded initials that point into it.
// Records are numbered from 1. Both files are read in place, never loaded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/mappedfile.h"

namespace store {

inline constexpr const char* kKeywordFile = "varelo99.lut";
inline constexpr const char* kBucketFile = "varelo99.qix";
inline constexpr std::size_t kKeywordRecordSize = 37;
inline constexpr std::size_t kBucketRecordSize = 10;
inline constexpr std::size_t kKeywordWidth = 30;
// Records 1..676 of the bucket file belong to the full-text index.
inline constexpr std::int32_t kFullTextBuckets = 676;
inline constexpr std::int32_t kBucketsPerRun = 676;

struct KeywordEntry {
  std::string Keyword;  // cp1252, 30 bytes blank-padded once read
  std::int32_t Position = 0;
  std::uint8_t DocType = 0;
};

struct BucketEntry {
  std::int32_t First = -1;  // -1: no keyword has these initials
  std::int32_t Last = -1;
};

std::string EncodeKeywordEntry(const KeywordEntry& entry);
std::string EncodeBucketEntry(const BucketEntry& bucket);

class KeywordFiles {
 public:
  KeywordFiles() = default;
  // Opens both files of `dataFolder`; throws StoreError.
  explicit KeywordFiles(const std::string& dataFolder);

  bool IsOpen() const { return keywords_.IsOpen() && buckets_.IsOpen(); }
  std::int32_t KeywordCount() const;
  // Throw StoreError for a record outside the file.
  KeywordEntry ReadKeyword(std::int32_t record) const;
  // The 30 blank-padded bytes of a record's keyword, read in place.
  std::string_view KeywordField(std::int32_t record) const;
  // The raw records first .. first + count - 1, for scans that would otherwise
  // cost one read per record.
  std::string ReadKeywordBlock(std::int32_t first, std::int32_t count) const;
  // 64 bits, so that a bucket number computed from a hostile base stays exact
  // and is refused as outside the file.
  BucketEntry ReadBucket(std::int64_t record) const;

 private:
  MappedFile keywords_;
  MappedFile buckets_;
};

// Number of whole records in the keyword file of `dataFolder`, read without
// mapping it; throws StoreError when it cannot be opened.
std::int64_t KeywordRecordCount(const std::string& dataFolder);

// Writes both files: `buckets` are records 1, 2, ... of the bucket file.
void WriteKeywordFiles(const std::string& dataFolder, const std::vector<KeywordEntry>& keywords,
                       const std::vector<BucketEntry>& buckets);

}  // namespace store
