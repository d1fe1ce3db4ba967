#include "store/fulltextfile.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

constexpr std::int32_t kSmallestBlock = 16;
constexpr std::int32_t kLargestBlock = 2048;

[[noreturn]] void OutsideFile(const std::string& path, std::int64_t position) {
  throw StoreError("la position " + std::to_string(position) + " est hors de " + path);
}

Posting DecodePosting(const unsigned char* p) { return {p[0], p[1], p[2], GetLong(p + 3)}; }

void PutPosting(std::string& out, const Posting& posting) {
  out += static_cast<char>(posting.Domain);
  out += static_cast<char>(posting.SubDomain);
  out += static_cast<char>(posting.Media);
  PutLong(out, posting.Record);
}

std::int32_t Position(const std::string& bytes) {
  if (bytes.size() >= static_cast<std::size_t>(INT32_MAX)) throw StoreError("index en texte intégral trop grand");
  return static_cast<std::int32_t>(bytes.size()) + 1;
}

}  // namespace

FullTextFile::FullTextFile(const std::string& dataFolder) : file_(dataFolder + kFullTextFile) {}

WordEntry FullTextFile::ReadWordEntry(std::int32_t position) const {
  // One read takes the longest possible head; a short entry near the end of the
  // file simply gets fewer bytes.
  std::array<unsigned char, 1 + kLongestWord + 4> head{};
  const std::int64_t offset = static_cast<std::int64_t>(position) - 1;
  if (position < 1 || offset >= file_.Size()) OutsideFile(file_.Path(), position);
  const std::int64_t got = file_.ReadAt(offset, head.data(), head.size());
  if (got < 1) OutsideFile(file_.Path(), position);
  const std::size_t length = head[0];
  if (static_cast<std::int64_t>(length) + 5 > got) OutsideFile(file_.Path(), position);
  return {std::string(reinterpret_cast<const char*>(head.data() + 1), length), GetLong(head.data() + 1 + length),
          position + static_cast<std::int32_t>(length) + 5};
}

std::int32_t FullTextFile::ReadLong(std::int32_t position) const {
  std::array<unsigned char, 4> bytes{};
  if (position < 1 || file_.ReadAt(static_cast<std::int64_t>(position) - 1, bytes.data(), 4) != 4)
    OutsideFile(file_.Path(), position);
  return GetLong(bytes.data());
}

std::vector<Posting> FullTextFile::ReadPostings(std::int32_t position, std::int32_t count) const {
  if (position < 1 || count < 0) OutsideFile(file_.Path(), position);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * kPostingSize);
  const std::int64_t got = file_.ReadAt(static_cast<std::int64_t>(position) - 1, bytes.data(), bytes.size());
  if (got < 0) throw StoreError("erreur de lecture dans " + file_.Path());
  std::vector<Posting> postings(static_cast<std::size_t>(got / kPostingSize));
  for (std::size_t i = 0; i < postings.size(); ++i) postings[i] = DecodePosting(bytes.data() + i * kPostingSize);
  return postings;
}

PostingCursor::PostingCursor(const FullTextFile& file, std::int32_t firstPosting, std::int32_t expected)
    : file_(file), position_(firstPosting), blockSize_(std::clamp(expected, kSmallestBlock, kLargestBlock)) {
  Load();
}

void PostingCursor::Advance() {
  if (AtEnd()) return;
  if (++index_ == block_.size()) Load();
}

void PostingCursor::Load() {
  block_ = file_.ReadPostings(position_, blockSize_);
  if (block_.empty()) throw StoreError("liste d'occurrences sans fin dans l'index en texte intégral");
  position_ += static_cast<std::int32_t>(block_.size()) * kPostingSize;
  blockSize_ = std::min(blockSize_ * 2, kLargestBlock);
  index_ = 0;
}

EncodedFullText EncodeFullText(const WordsByBucket& buckets) {
  EncodedFullText out;
  out.Buckets.assign(buckets.size(), BucketEntry{});
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    if (buckets[b].empty()) continue;
    out.Buckets[b].First = Position(out.Bytes);
    for (const IndexedWord* word : buckets[b]) {
      if (word->Word.empty() || word->Word.size() > kLongestWord)
        throw StoreError("mot de longueur impossible dans l'index : " + word->Word);
      out.Bytes += static_cast<char>(word->Word.size());
      out.Bytes += word->Word;
      const std::size_t next = out.Bytes.size();
      PutLong(out.Bytes, 0);
      for (const Posting& posting : word->Postings) PutPosting(out.Bytes, posting);
      PutPosting(out.Bytes, Posting{});
      SetLong(out.Bytes, next, Position(out.Bytes));
    }
    out.Buckets[b].Last = Position(out.Bytes);
  }
  return out;
}

void WriteFullTextFile(const std::string& dataFolder, const std::string& bytes) {
  const std::string path = dataFolder + kFullTextFile;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw StoreError("erreur d'écriture dans " + path);
}

}  // namespace store
