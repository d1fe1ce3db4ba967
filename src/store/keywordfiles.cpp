/*
 * Reads and writes the keyword file and the bucket file. Readers map both files and reach record n
 * at offset (n - 1) times the record size, refusing anything not wholly inside the file. Writers
 * encode the entries into fixed-size records and replace each file as a whole.
 */
#include "store/keywordfiles.h"

#include "common/atomicfile.h"
#include "store/documentrecord.h"
#include "store/littleendian.h"
#include "store/readonlyfile.h"
#include "store/storeerror.h"

namespace store {
namespace {

const unsigned char* RecordAt(const MappedFile& file, std::int64_t record, std::size_t size) {
  // Computed in 64 bits, so record 2 of the keyword file is offset 37 and a large record number
  // cannot wrap.
  const std::int64_t offset = (record - 1) * static_cast<std::int64_t>(size);
  const unsigned char* bytes = record < 1 ? nullptr : file.At(offset, size);
  if (bytes == nullptr) throw StoreError("l'enregistrement " + std::to_string(record) + " est hors de " + file.Path());
  return bytes;
}

}  // namespace

std::string EncodeKeywordEntry(const KeywordEntry& entry) {
  // A longer keyword is refused, since FixedWidth would otherwise cut it silently.
  if (entry.Keyword.size() > kKeywordWidth)
    throw StoreError("mot-clé de plus de 30 caractères : " + entry.Keyword);
  // Layout: 30 keyword bytes, the position long, the type byte and two zero bytes, 37 in all.
  std::string out = FixedWidth(entry.Keyword, kKeywordWidth);
  PutLong(out, entry.Position);
  out += static_cast<char>(entry.DocType);
  out.append(2, '\0');
  return out;
}

std::string EncodeBucketEntry(const BucketEntry& bucket) {
  std::string out;
  PutLong(out, bucket.First);
  PutLong(out, bucket.Last);
  // Two longs and two zero bytes make the 10-byte record.
  out.append(2, '\0');
  return out;
}

KeywordFiles::KeywordFiles(const std::string& dataFolder)
    : keywords_(dataFolder + kKeywordFile), buckets_(dataFolder + kBucketFile) {}

std::int32_t KeywordFiles::KeywordCount() const {
  // Only whole records count, so a 75-byte file holds 2.
  return static_cast<std::int32_t>(keywords_.Size() / static_cast<std::int64_t>(kKeywordRecordSize));
}

KeywordEntry KeywordFiles::ReadKeyword(std::int32_t record) const {
  const unsigned char* bytes = RecordAt(keywords_, record, kKeywordRecordSize);
  return {std::string(reinterpret_cast<const char*>(bytes), kKeywordWidth), GetLong(bytes + kKeywordWidth),
          bytes[kKeywordWidth + 4]};
}

std::string_view KeywordFiles::KeywordField(std::int32_t record) const {
  return {reinterpret_cast<const char*>(RecordAt(keywords_, record, kKeywordRecordSize)), kKeywordWidth};
}

std::string KeywordFiles::ReadKeywordBlock(std::int32_t first, std::int32_t count) const {
  const auto size = static_cast<std::int64_t>(kKeywordRecordSize);
  // Negative counts and records below 1 are refused before any offset is formed. At receives the
  // size of the whole block, so one check covers every record in it.
  const unsigned char* block =
      first < 1 || count < 0 ? nullptr : keywords_.At((first - 1) * size, static_cast<std::size_t>(count * size));
  if (block == nullptr)
    throw StoreError("les enregistrements " + std::to_string(first) + " à " + std::to_string(first + count - 1) +
                     " sont hors de " + keywords_.Path());
  return std::string(reinterpret_cast<const char*>(block), static_cast<std::size_t>(count * size));
}

BucketEntry KeywordFiles::ReadBucket(std::int64_t record) const {
  const unsigned char* bytes = RecordAt(buckets_, record, kBucketRecordSize);
  return {GetLong(bytes), GetLong(bytes + 4)};
}

std::int64_t KeywordRecordCount(const std::string& dataFolder) {
  // Only the size is read, so the count is available without mapping the file.
  return ReadOnlyFile(dataFolder + kKeywordFile).Size() / static_cast<std::int64_t>(kKeywordRecordSize);
}

void WriteKeywordFiles(const std::string& dataFolder, const std::vector<KeywordEntry>& keywords,
                       const std::vector<BucketEntry>& buckets) {
  std::string lut;
  lut.reserve(keywords.size() * kKeywordRecordSize);
  for (const auto& k : keywords) lut += EncodeKeywordEntry(k);
  std::string qix;
  qix.reserve(buckets.size() * kBucketRecordSize);
  for (const auto& b : buckets) qix += EncodeBucketEntry(b);
  // Each file is replaced on its own, keyword file first.
  common::WriteFileAtomically(dataFolder + kKeywordFile, lut);
  common::WriteFileAtomically(dataFolder + kBucketFile, qix);
}

}  // namespace store
