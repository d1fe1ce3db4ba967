#include "store/keywordfiles.h"

#include <array>
#include <fstream>

#include "store/documentrecord.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

template <std::size_t N>
std::array<unsigned char, N> ReadRecord(const ReadOnlyFile& file, std::int32_t record) {
  std::array<unsigned char, N> bytes{};
  const std::int64_t offset = (static_cast<std::int64_t>(record) - 1) * static_cast<std::int64_t>(N);
  if (record < 1 || offset + static_cast<std::int64_t>(N) > file.Size())
    throw StoreError("l'enregistrement " + std::to_string(record) + " est hors de " + file.Path());
  if (file.ReadAt(offset, bytes.data(), N) != static_cast<std::int64_t>(N))
    throw StoreError("erreur de lecture dans " + file.Path());
  return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw StoreError("erreur d'écriture dans " + path);
}

}  // namespace

std::string EncodeKeywordEntry(const KeywordEntry& entry) {
  if (entry.Keyword.size() > kKeywordWidth)
    throw StoreError("mot-clé de plus de 30 caractères : " + entry.Keyword);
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
  out.append(2, '\0');
  return out;
}

KeywordFiles::KeywordFiles(const std::string& dataFolder)
    : keywords_(dataFolder + kKeywordFile), buckets_(dataFolder + kBucketFile) {}

std::int32_t KeywordFiles::KeywordCount() const {
  return static_cast<std::int32_t>(keywords_.Size() / static_cast<std::int64_t>(kKeywordRecordSize));
}

KeywordEntry KeywordFiles::ReadKeyword(std::int32_t record) const {
  const auto bytes = ReadRecord<kKeywordRecordSize>(keywords_, record);
  return {std::string(reinterpret_cast<const char*>(bytes.data()), kKeywordWidth),
          GetLong(bytes.data() + kKeywordWidth), bytes[kKeywordWidth + 4]};
}

std::string KeywordFiles::ReadKeywordBlock(std::int32_t first, std::int32_t count) const {
  const auto size = static_cast<std::int64_t>(kKeywordRecordSize);
  const std::int64_t offset = (static_cast<std::int64_t>(first) - 1) * size;
  if (first < 1 || count < 0 || offset + count * size > keywords_.Size())
    throw StoreError("les enregistrements " + std::to_string(first) + " à " + std::to_string(first + count - 1) +
                     " sont hors de " + keywords_.Path());
  std::string block(static_cast<std::size_t>(count * size), '\0');
  if (keywords_.ReadAt(offset, block.data(), block.size()) != static_cast<std::int64_t>(block.size()))
    throw StoreError("erreur de lecture dans " + keywords_.Path());
  return block;
}

BucketEntry KeywordFiles::ReadBucket(std::int32_t record) const {
  const auto bytes = ReadRecord<kBucketRecordSize>(buckets_, record);
  return {GetLong(bytes.data()), GetLong(bytes.data() + 4)};
}

void WriteKeywordFiles(const std::string& dataFolder, const std::vector<KeywordEntry>& keywords,
                       const std::vector<BucketEntry>& buckets) {
  std::string lut;
  lut.reserve(keywords.size() * kKeywordRecordSize);
  for (const auto& k : keywords) lut += EncodeKeywordEntry(k);
  std::string qix;
  qix.reserve(buckets.size() * kBucketRecordSize);
  for (const auto& b : buckets) qix += EncodeBucketEntry(b);
  WriteFile(dataFolder + kKeywordFile, lut);
  WriteFile(dataFolder + kBucketFile, qix);
}

}  // namespace store
