#pragma once
// The full-text index "varelo99.ftr": word entries chained per letter-pair
// bucket, each followed by its postings. The 676 bucket records live at the
// start of "varelo99.qix". Positions are 1-based byte positions in the file.
//
// Word entry: length byte, the word (cp1252, lower case), `next` (long), then
// 7-byte postings in ascending record order and a terminator posting whose
// record is -1. `next` always points just past the terminator, so that
// (next - first posting) / 7 counts the postings, terminator included.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/keywordfiles.h"
#include "store/littleendian.h"
#include "store/mappedfile.h"

namespace store {

inline constexpr const char* kFullTextFile = "varelo99.ftr";
inline constexpr std::int32_t kPostingSize = 7;
inline constexpr std::size_t kLongestWord = 255;

struct Posting {
  std::uint8_t Domain = 0;
  std::uint8_t SubDomain = 0;
  std::uint8_t Media = 0;
  std::int32_t Record = -1;  // keyword record in "varelo99.lut"; -1 ends the list
};

struct WordEntry {
  std::string_view Word;  // in the mapped file: valid while it is open
  std::int32_t Next = -1;
  std::int32_t FirstPosting = 0;  // position just after `next`
};

inline Posting DecodePosting(const unsigned char* p) { return {p[0], p[1], p[2], GetLong(p + 3)}; }

class FullTextFile {
 public:
  FullTextFile() = default;
  // Opens the file of `dataFolder`; throws StoreError.
  explicit FullTextFile(const std::string& dataFolder);

  bool IsOpen() const { return file_.IsOpen(); }
  // Throw StoreError for an entry or a field that does not lie wholly inside the file.
  WordEntry ReadWordEntry(std::int32_t position) const;
  std::int32_t ReadLong(std::int32_t position) const;
  // The `count` bytes at `position`; throws StoreError when they run past the end.
  const unsigned char* At(std::int64_t position, std::size_t count) const;
  // Just past the last byte.
  const unsigned char* End() const { return file_.End(); }

 private:
  MappedFile file_;
};

// Walks one posting list front to back, up to its terminator. Lists are read
// straight from the mapped file: a walk is a scan of memory. Every posting is
// checked against the keyword file as it is read, so that the records a search
// hands on can all be read later, when the list is drawn.
class PostingCursor {
 public:
  // `keywordCount`: the records of "varelo99.lut". Throws StoreError as Advance.
  PostingCursor(const FullTextFile& file, std::int32_t firstPosting, std::int32_t keywordCount);

  const Posting& Current() const { return current_; }
  bool AtEnd() const { return current_.Record == -1; }
  // Throws StoreError when the list runs past the end of the file or a posting
  // names a record outside 1..keywordCount.
  void Advance() {
    if (AtEnd()) return;
    at_ += kPostingSize;
    if (end_ - at_ < kPostingSize) RunsPastTheEnd();
    current_ = DecodePosting(at_);
    CheckRecord();
  }

 private:
  void CheckRecord() const {
    if (!AtEnd() && (current_.Record < 1 || current_.Record > keywordCount_)) NamesNoKeyword(current_.Record);
  }
  [[noreturn]] static void RunsPastTheEnd();
  [[noreturn]] void NamesNoKeyword(std::int32_t record) const;

  const unsigned char* at_;
  const unsigned char* end_;
  std::int32_t keywordCount_;
  Posting current_;
};

// One word of the index and its postings, terminator not included.
struct IndexedWord {
  std::string Word;
  std::vector<Posting> Postings;
};

// The bytes of the file and bucket records 1..676 for words already grouped by
// bucket; each bucket's chain keeps the order given.
struct EncodedFullText {
  std::string Bytes;
  std::vector<BucketEntry> Buckets;  // First: first entry, Last: where the bucket ends
};
using WordsByBucket = std::array<std::vector<const IndexedWord*>, kFullTextBuckets>;
EncodedFullText EncodeFullText(const WordsByBucket& buckets);

void WriteFullTextFile(const std::string& dataFolder, const std::string& bytes);

}  // namespace store
