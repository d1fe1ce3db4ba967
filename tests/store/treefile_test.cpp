/*
 * Tests how tree files of fixed 216-byte records are written and read back against the keyword
 * file beside them. ReadTreeFile returns the nodes numbered from 1, with an empty record before
 * and after them. The tests expect it to refuse files that are not whole records, are missing,
 * hold more than kMaxTreeNodes records, or hold a run that leaves the keyword file. The fixture
 * writes a keyword file of ten blank records before each test, so every read has one to check
 * against, and error messages are checked to name the tree file.
 */
#include "store/treefile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/keywordfiles.h"
#include "store/storeerror.h"
#include "support/tempfolder.h"

namespace store {
namespace {

TreeRecord Record(const std::string& name, std::uint8_t level) {
  TreeRecord r;
  r.Name = name + std::string(kTreeNameWidth - name.size(), ' ');
  r.Level = level;
  return r;
}

constexpr std::int32_t kKeywords = 10;

class TreeFileTest : public ::testing::Test {
 protected:
  // The tree is read against the keyword file beside it.
  void SetUp() override {
    // Ten blank records make runs valid only within records 1 to 10.
    testsupport::WriteFile(folder.path() / kKeywordFile, std::string(kKeywordRecordSize * kKeywords, ' '));
  }
  // The tests write the tree here and Read then reads it through kThemeTreeStem; error messages
  // are checked against this path.
  std::filesystem::path File() const { return folder.path() / "varelo99.out"; }
  std::vector<TreeRecord> Read() const { return ReadTreeFile(folder.slash(), kThemeTreeStem); }

  testsupport::TempFolder folder{"trees"};
};

TEST_F(TreeFileTest, RecordsComeBackAsNodesOneToNWithAnEmptyRecordOnEachSide) {
  TreeRecord full = Record("Sciences", 1);
  full.DomainFilter = 3;
  full.SubDomainFilter = 11;
  full.Image = 255;
  for (int f = 0; f < kMediaFilterCount; ++f) {
    full.RangeStart[f] = f + 1;
    full.RangeEnd[f] = -f - 1;
    // Values near the 32-bit maximum show that the whole width of each field is kept.
    full.BucketBase[f] = 0x7FFFFFFF - f;
  }
  const std::vector<TreeRecord> written = {full, Record("Chimie", 2), Record("", 1)};
  WriteTreeFile(File().string(), written);
  const auto nodes = Read();
  // The three records, plus the empty one on each side.
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[0], TreeRecord());
  EXPECT_EQ(nodes[1], full);
  EXPECT_EQ(nodes[2], written[1]);
  EXPECT_EQ(nodes[3], written[2]);
  EXPECT_EQ(nodes[4], TreeRecord());
  EXPECT_EQ(nodes[4].Level, 0);
}

TEST_F(TreeFileTest, FieldsSitAtTheirByteOffsets) {
  TreeRecord r = Record("Histoire", 2);
  r.Name = "Histoire";  // shorter names are padded with blanks
  r.DomainFilter = 0x11;
  r.SubDomainFilter = 0x22;
  r.RangeStart[0] = 0x04030201;
  // -2 checks that a negative value keeps its sign in four bytes.
  r.RangeStart[14] = -2;
  r.RangeEnd[0] = 0x0A;
  r.BucketBase[14] = 0x0B0C0D0E;
  r.Image = 0x33;
  const std::string bytes = EncodeTreeRecord(r);
  ASSERT_EQ(bytes.size(), kTreeRecordSize);
  EXPECT_EQ(bytes.substr(0, 30), "Histoire" + std::string(22, ' '));
  EXPECT_EQ(bytes[30], 2);
  EXPECT_EQ(bytes[31], 0x11);
  EXPECT_EQ(bytes[32], 0x22);
  EXPECT_EQ(bytes.substr(33, 4), "\x01\x02\x03\x04");
  // Each filter array is 15 four-byte values: RangeStart[14] sits 56 bytes after offset 33,
  // RangeEnd starts at 93 and BucketBase at 153.
  EXPECT_EQ(bytes.substr(33 + 56, 4), "\xFE\xFF\xFF\xFF");
  EXPECT_EQ(bytes.substr(93, 4), std::string("\x0A\0\0\0", 4));
  EXPECT_EQ(bytes.substr(153 + 56, 4), "\x0E\x0D\x0C\x0B");
  EXPECT_EQ(bytes[213], 0x33);
  // The last two of the 216 bytes are zero.
  EXPECT_EQ(bytes.substr(214), std::string(2, '\0'));
}

TEST_F(TreeFileTest, NamesLongerThanTheirFieldAreRefused) {
  EXPECT_NO_THROW(EncodeTreeRecord(Record(std::string(30, 'x'), 1)));
  TreeRecord tooLong;
  tooLong.Name = std::string(31, 'x');
  // 31 characters do not fit the 30-byte name field.
  EXPECT_THROW(EncodeTreeRecord(tooLong), StoreError);
}

TEST_F(TreeFileTest, AnEmptyFileIsATreeWithoutNodes) {
  testsupport::WriteFile(File(), "");
  const auto nodes = Read();
  // Even with no records, the two empty boundary records are there.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].Level, 0);
}

TEST_F(TreeFileTest, FilesThatAreNotWholeRecordsAreRefusedByName) {
  WriteTreeFile(File().string(), {Record("Un", 1), Record("Deux", 1)});
  const std::string full = testsupport::ReadFile(File());
  // 1, 215, 217 and 431 bytes, none of them a multiple of 216.
  for (const std::size_t size : {std::size_t{1}, kTreeRecordSize - 1, kTreeRecordSize + 1, full.size() - 1}) {
    testsupport::WriteFile(File(), full.substr(0, size));
    try {
      Read();
      ADD_FAILURE() << "accepted " << size << " bytes";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("multiple de 216"), std::string::npos) << e.what();
    }
  }
}

TEST_F(TreeFileTest, MissingOrOversizedFilesAreRefused) {
  EXPECT_THROW(Read(), StoreError);
  // A folder in place of the file is refused, just as a missing file is.
  std::filesystem::create_directories(File());
  EXPECT_THROW(Read(), StoreError);
  std::filesystem::remove(File());
  // A corrupted file must not make the reader hold millions of records.
  testsupport::WriteFile(File(), std::string(kTreeRecordSize * (kMaxTreeNodes + 1), '\0'));
  EXPECT_THROW(Read(), StoreError);
  // The writer refuses the same count.
  EXPECT_THROW(WriteTreeFile(File().string(), std::vector<TreeRecord>(kMaxTreeNodes + 1)), StoreError);
}

// A node's run is read row by row while its list is painted: a run that leaves
// the keyword file refuses the whole tree when it is read; an empty run reads
// nothing and passes whatever its bounds.
TEST_F(TreeFileTest, RunsOutsideTheKeywordFileRefuseTheTree) {
  // end is one past the last record: a run is accepted when it is empty (start >= end) or lies
  // within 1 to kKeywords + 1; for example 10..11 reads only record 10, while 0..3 starts before
  // record 1 and 1..12 runs past record 10.
  const struct {
    std::int32_t start, end;
    bool accepted;
  } cases[] = {
      {1, kKeywords + 1, true},  {kKeywords, kKeywords + 1, true}, {5, 5, true},
      {0, 0, true},              {INT32_MAX, INT32_MIN, true},     {kKeywords + 1, kKeywords + 1, true},
      {1, kKeywords + 2, false}, {kKeywords + 1, kKeywords + 2, false}, {0, 3, false},
      {-4, 2, false},            {INT32_MIN, INT32_MAX, false},    {1, INT32_MAX, false},
  };
  for (const auto& c : cases) {
    // Both the first and the last filter slot are checked.
    for (const int filter : {0, kMediaFilterCount - 1}) {
      TreeRecord node = Record("Chimie", 2);
      node.RangeStart[filter] = c.start;
      node.RangeEnd[filter] = c.end;
      WriteTreeFile(File().string(), {Record("Sciences", 1), node});
      const std::string where = std::to_string(c.start) + ".." + std::to_string(c.end) + " filter " +
                                std::to_string(filter);
      try {
        // Index 2 is the second written record, after the empty record 0 and Sciences.
        EXPECT_EQ(Read()[2], node) << where;
        EXPECT_TRUE(c.accepted) << where;
      } catch (const StoreError& e) {
        EXPECT_FALSE(c.accepted) << where;
        // The message names the tree file, the node as it is numbered in the read tree, and the
        // keyword file.
        EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr(File().string()),
                                                ::testing::HasSubstr("le nœud 2"),
                                                ::testing::HasSubstr(kKeywordFile)));
      }
    }
  }
  // Without its keyword file a tree cannot be checked, nor used.
  std::filesystem::remove(folder.path() / kKeywordFile);
  // With the keyword file removed, reading throws even for this one-node tree.
  WriteTreeFile(File().string(), {Record("Sciences", 1)});
  EXPECT_THROW(Read(), StoreError);
}

}  // namespace
}  // namespace store
