#include "store/fulltextfile.h"

#include <gtest/gtest.h>

#include "store/littleendian.h"
#include "store/storeerror.h"
#include "support/tempfolder.h"

namespace store {
namespace {

std::vector<Posting> Postings(std::int32_t count, std::uint8_t domain = 1) {
  std::vector<Posting> postings;
  for (std::int32_t r = 1; r <= count; ++r) postings.push_back({domain, 2, 1, r * 3});
  return postings;
}

TEST(FullTextFile, EntriesChainThroughEachBucketAndCountTheirPostings) {
  const IndexedWord volcan{"volcan", Postings(3)}, vol{"vol", Postings(1)}, lave{"lave", Postings(600)};
  WordsByBucket buckets;
  buckets[10] = {&volcan, &vol};
  buckets[300] = {&lave};
  const EncodedFullText encoded = EncodeFullText(buckets);
  ASSERT_EQ(encoded.Buckets.size(), 676u);
  EXPECT_EQ(encoded.Buckets[0].First, -1);
  EXPECT_EQ(encoded.Buckets[10].First, 1);

  testsupport::TempFolder folder("ftr");
  WriteFullTextFile(folder.slash(), encoded.Bytes);
  const FullTextFile file(folder.slash());
  const WordEntry first = file.ReadWordEntry(encoded.Buckets[10].First);
  EXPECT_EQ(first.Word, "volcan");
  EXPECT_EQ(first.FirstPosting, 1 + 1 + 6 + 4);
  EXPECT_EQ((first.Next - first.FirstPosting) / kPostingSize, 4);  // three and the terminator
  const WordEntry second = file.ReadWordEntry(first.Next);
  EXPECT_EQ(second.Word, "vol");
  EXPECT_EQ(second.Next, encoded.Buckets[10].Last);
  EXPECT_EQ(file.ReadLong(second.FirstPosting - 4), second.Next);
  // The last entry of the file also points past its terminator.
  const WordEntry last = file.ReadWordEntry(encoded.Buckets[300].First);
  EXPECT_EQ(last.Next, static_cast<std::int32_t>(encoded.Bytes.size()) + 1);

  // A walk crosses many block boundaries and stops at the terminator.
  std::vector<std::int32_t> records;
  for (PostingCursor cursor(file, last.FirstPosting, 1800); !cursor.AtEnd(); cursor.Advance())
    records.push_back(cursor.Current().Record);
  ASSERT_EQ(records.size(), 600u);
  EXPECT_EQ(records.back(), 1800);
  const Posting p = PostingCursor(file, first.FirstPosting, 1800).Current();
  EXPECT_EQ(std::tie(p.Domain, p.SubDomain, p.Media, p.Record), std::make_tuple(1, 2, 1, 3));
  // A keyword file one record shorter than the last posting names: the walk
  // stops there, and a list whose first posting is already out at once.
  EXPECT_THROW(
      {
        for (PostingCursor cursor(file, last.FirstPosting, 1799); !cursor.AtEnd(); cursor.Advance()) {
        }
      },
      StoreError);
  EXPECT_THROW(PostingCursor(file, first.FirstPosting, 2), StoreError);
}

TEST(FullTextFile, DamagedFilesGiveStoreErrors) {
  const IndexedWord word{"mot", Postings(40)};
  WordsByBucket buckets;
  buckets[0] = {&word};
  std::string bytes = EncodeFullText(buckets).Bytes;
  testsupport::TempFolder folder("ftr");

  // A list cut before its terminator.
  WriteFullTextFile(folder.slash(), bytes.substr(0, bytes.size() - 10));
  FullTextFile cut(folder.slash());
  const std::int32_t firstPosting = cut.ReadWordEntry(1).FirstPosting;
  EXPECT_THROW(
      {
        for (PostingCursor cursor(cut, firstPosting, 1000); !cursor.AtEnd(); cursor.Advance()) {
        }
      },
      StoreError);
  // A length byte that runs past the end, and positions outside the file.
  WriteFullTextFile(folder.slash(), std::string("\xff" "abc", 4));
  const FullTextFile shortFile(folder.slash());
  EXPECT_THROW(shortFile.ReadWordEntry(1), StoreError);
  for (const std::int32_t position : {0, -1, 5, 1000}) EXPECT_THROW(shortFile.ReadWordEntry(position), StoreError);
  EXPECT_THROW(shortFile.ReadLong(3), StoreError);
  EXPECT_THROW(FullTextFile(folder.slash() + "nowhere/"), StoreError);
}

TEST(FullTextFile, RefusesWordsItCannotStore) {
  const IndexedWord empty{"", Postings(1)}, huge{std::string(256, 'a'), Postings(1)};
  for (const IndexedWord* word : {&empty, &huge}) {
    WordsByBucket buckets;
    buckets[0] = {word};
    EXPECT_THROW(EncodeFullText(buckets), StoreError);
  }
}

}  // namespace
}  // namespace store
