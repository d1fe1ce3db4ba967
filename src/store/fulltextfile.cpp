/*
 * Reads the memory-mapped full-text index and builds its bytes for writing. Reads go through At,
 * which turns a 1-based position into a bounds-checked pointer, and both ReadWordEntry and
 * PostingCursor rely on it. EncodeFullText lays out each bucket's words as chained entries and
 * records where each bucket begins and ends, for the bucket file.
 */
#include "store/fulltextfile.h"

#include "common/atomicfile.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

[[noreturn]] void OutsideFile(const std::string& path, std::int64_t position) {
  throw StoreError("la position " + std::to_string(position) + " est hors de " + path);
}

void PutPosting(std::string& out, const Posting& posting) {
  out += static_cast<char>(posting.Domain);
  out += static_cast<char>(posting.SubDomain);
  out += static_cast<char>(posting.Media);
  PutLong(out, posting.Record);
}

// The 1-based position the next appended byte will take.
std::int32_t Position(const std::string& bytes) {
  if (bytes.size() >= static_cast<std::size_t>(INT32_MAX)) throw StoreError("index en texte intégral trop grand");
  return static_cast<std::int32_t>(bytes.size()) + 1;
}

}  // namespace

FullTextFile::FullTextFile(const std::string& dataFolder) : file_(dataFolder + kFullTextFile) {}

const unsigned char* FullTextFile::At(std::int64_t position, std::size_t count) const {
  const unsigned char* bytes = position < 1 ? nullptr : file_.At(position - 1, count);
  if (bytes == nullptr) OutsideFile(file_.Path(), position);
  return bytes;
}

WordEntry FullTextFile::ReadWordEntry(std::int32_t position) const {
  // The length byte is read alone first, so that the second check covers exactly the whole entry.
  // FirstPosting adds 5 for the length byte and the four-byte `next`.
  const std::size_t length = *At(position, 1);
  const unsigned char* entry = At(position, 1 + length + 4);
  return {std::string_view(reinterpret_cast<const char*>(entry + 1), length), GetLong(entry + 1 + length),
          position + static_cast<std::int32_t>(length) + 5};
}

std::int32_t FullTextFile::ReadLong(std::int32_t position) const { return GetLong(At(position, 4)); }

PostingCursor::PostingCursor(const FullTextFile& file, std::int32_t firstPosting, std::int32_t keywordCount)
    : at_(file.At(firstPosting, kPostingSize)), end_(file.End()), keywordCount_(keywordCount),
      current_(DecodePosting(at_)) {
  CheckRecord();
}

void PostingCursor::RunsPastTheEnd() {
  throw StoreError("liste d'occurrences sans fin dans l'index en texte intégral");
}

void PostingCursor::NamesNoKeyword(std::int32_t record) const {
  throw StoreError("l'index en texte intégral désigne le mot-clé " + std::to_string(record) + ", hors des " +
                   std::to_string(keywordCount_) + " de " + kKeywordFile);
}

EncodedFullText EncodeFullText(const WordsByBucket& buckets) {
  EncodedFullText out;
  out.Buckets.assign(buckets.size(), BucketEntry{});
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    if (buckets[b].empty()) continue;
    // Empty buckets keep First and Last at -1.
    out.Buckets[b].First = Position(out.Bytes);
    for (const IndexedWord* word : buckets[b]) {
      if (word->Word.empty() || word->Word.size() > kLongestWord)
        throw StoreError("mot de longueur impossible dans l'index : " + word->Word);
      out.Bytes += static_cast<char>(word->Word.size());
      out.Bytes += word->Word;
      // `next` is written as 0 and patched once the terminator is in place. For example, the first
      // word "ab" with one posting starts at 1, `next` lies at bytes 4-7, and the posting and
      // terminator fill 8-21. So `next` is 22, and (22 - 8) / 7 = 2.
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
  common::WriteFileAtomically(dataFolder + kFullTextFile, bytes);
}

}  // namespace store
