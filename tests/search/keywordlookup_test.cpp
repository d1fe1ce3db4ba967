#include "search/keywordlookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "common/letters.h"
#include "datatool/keywordbuilder.h"
#include "datatool/keywordcommand.h"
#include "store/storeerror.h"
#include "support/tempfolder.h"

namespace search {
namespace {

TEST(FoldInitial, AccentsFoldAndOddLettersCountAsA) {
  const std::pair<const char*, int> cases[] = {
      {"\xe9t\xe9", 5}, {"Eau", 5}, {"\xc9" "cole", 5}, {"\xd8resund", 26}, {"\xf8", 26},
      {"1789", 1},      {"\xe6on", 1}, {"\xff", 1},    {"", 1},           {"\xdf", 19},
      {"\xd1u", 14},    {"zoo", 26},   {"\xe7" "a", 3}, {"'a", 1},          {"\xfd", 25}};
  for (const auto& [text, letter] : cases) EXPECT_EQ(FoldInitial(text), letter) << text;
}

TEST(TrimPunctuation, DropsLeadingThenTrailingPunctuation) {
  EXPECT_EQ(common::TrimPunctuation("\"(Paris),"), "Paris");
  EXPECT_EQ(common::TrimPunctuation("l'eau."), "l'eau");
  EXPECT_EQ(common::TrimPunctuation("-- ; --"), "");
  EXPECT_EQ(common::TrimPunctuation("mot"), "mot");
}

// A small index: theme 1 holds everything, theme 2 only domain 1.
class KeywordIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* words[] = {"Abeille", "Abc", "Abcdaire", "Abcd", "Abcde", "\xc9" "cologie", "Ecole",
                           "\xd8resund", "A", "1789", "Zoo"};
    std::vector<datatool::KeywordSource> sources;
    std::int32_t position = 0;
    for (const char* w : words) {
      ++position;
      sources.push_back({w, position, 1, static_cast<std::uint8_t>(position % 2), 0});  // odd: domain 1
    }
    themes.resize(3);
    themes[2].DomainFilter = 1;
    std::vector<store::TreeRecord> nodes(themes.begin() + 1, themes.end());
    const auto index = datatool::BuildKeywordIndex(sources, nodes);
    std::copy(nodes.begin(), nodes.end(), themes.begin() + 1);
    store::WriteKeywordFiles(folder.slash(), index.keywords, index.buckets);
    files = store::KeywordFiles(folder.slash());
  }

  // Replaces bucket `record` of the bucket file.
  void SetBucket(std::int64_t record, const store::BucketEntry& bucket) {
    std::string bytes = testsupport::ReadFile(folder.path() / store::kBucketFile);
    bytes.replace(static_cast<std::size_t>(record - 1) * store::kBucketRecordSize, store::kBucketRecordSize,
                  store::EncodeBucketEntry(bucket));
    files = store::KeywordFiles();
    testsupport::WriteFile(folder.path() / store::kBucketFile, bytes);
    files = store::KeywordFiles(folder.slash());
  }

  std::string Find(std::string text, int theme = 1, int media = 0) {
    const auto record = FindKeyword(text, theme, media, themes, files, cache);
    if (record < 0) return "-";
    const std::string k = files.ReadKeyword(record).Keyword;
    return k.substr(0, k.find_last_not_of(' ') + 1);
  }

  testsupport::TempFolder folder{"kw"};
  std::vector<store::TreeRecord> themes;  // index = node number
  store::KeywordFiles files;
  SearchCache cache;
};

TEST_F(KeywordIndexTest, PrefixesFindTheFirstKeywordOfTheirBucket) {
  EXPECT_EQ(Find("ab"), "Abc");
  EXPECT_EQ(Find("ABCD"), "Abcd");
  EXPECT_EQ(Find("abcda"), "Abcdaire");
  EXPECT_EQ(Find("abe"), "Abeille");
  EXPECT_EQ(Find("a"), "A");
  EXPECT_EQ(Find("1"), "1789");
  EXPECT_EQ(Find("\xd8"), "-");  // one letter: bucket (z, a) holds nothing
  EXPECT_EQ(Find("\xf8r"), "\xd8resund");
  EXPECT_EQ(Find("\xe9" "co"), "\xc9" "cologie");
  EXPECT_EQ(Find("eco"), "Ecole");  // accented letters differ from plain ones
  EXPECT_EQ(Find("zo"), "Zoo");
  EXPECT_EQ(Find("abx"), "-");
  EXPECT_EQ(Find(std::string(31, 'a')), "-");
  EXPECT_EQ(Find("ab", 9), "-");   // no such theme node
  EXPECT_EQ(Find("ab", 1, 15), "-");  // no such media filter
}

TEST_F(KeywordIndexTest, ThemesAndFiltersNarrowTheRuns) {
  EXPECT_EQ(themes[1].RangeEnd[0] - themes[1].RangeStart[0], 11);
  EXPECT_EQ(themes[2].RangeEnd[0] - themes[2].RangeStart[0], 6);
  for (int m = 0; m < store::kMediaFilterCount; ++m) EXPECT_GE(themes[1].BucketBase[static_cast<std::size_t>(m)], 676);
  // Filter 2 lists pictures only: every run of it is empty and shares one block.
  EXPECT_EQ(themes[1].RangeStart[2], themes[1].RangeEnd[2]);
  EXPECT_EQ(themes[1].BucketBase[2], themes[2].BucketBase[2]);
  EXPECT_EQ(Find("ab", 1, 2), "-");
  // The run is alphabetical by folded initials, then by the lower-case bytes.
  std::vector<std::string> run;
  for (auto r = themes[1].RangeStart[0]; r < themes[1].RangeEnd[0]; ++r) {
    const std::string k = files.ReadKeyword(r).Keyword;
    run.push_back(k.substr(0, k.find_last_not_of(' ') + 1));
  }
  EXPECT_EQ(run, (std::vector<std::string>{"1789", "A", "Abc", "Abcd", "Abcdaire", "Abcde", "Abeille", "Ecole",
                                           "\xc9" "cologie", "Zoo", "\xd8resund"}));
}

TEST_F(KeywordIndexTest, TheCacheResumesOnlyForLongerTextsInTheSameRun) {
  ASSERT_EQ(Find("abcd"), "Abcd");
  // Pretend the cached match lay further on: a lookup that resumes from it shows.
  cache.record += 2;  // "Abcde"
  EXPECT_EQ(Find("abcd"), "Abcde");
  // Another theme starts at its own bucket: its run (odd positions) has no "Abcd",
  // and a scan from the cached record of theme 1 would have met theme 1's "Abcd".
  cache.record -= 2;
  EXPECT_EQ(Find("abcd", 2), "Abcdaire");
  cache = {"ab", true, 1, 0, cache.record + 1};
  EXPECT_EQ(Find("abc"), "Abc");  // two cached characters are never trusted
}

TEST_F(KeywordIndexTest, FailuresAndEmptyBucketsLeaveTheCacheAsTheyShould) {
  ASSERT_EQ(Find("abc"), "Abc");
  const SearchCache before = cache;
  EXPECT_EQ(Find("qq"), "-");  // empty bucket: untouched
  EXPECT_EQ(cache.text, before.text);
  EXPECT_TRUE(cache.valid);
  EXPECT_EQ(Find("abz"), "-");  // a failed scan: invalid, text kept
  EXPECT_FALSE(cache.valid);
  EXPECT_EQ(cache.text, "abz");
  EXPECT_EQ(Find("abcd"), "Abcd");
}

TEST_F(KeywordIndexTest, RecordsOutsideTheFilesAreRefused) {
  EXPECT_THROW(files.ReadKeyword(0), store::StoreError);
  EXPECT_THROW(files.ReadKeyword(files.KeywordCount() + 1), store::StoreError);
  EXPECT_THROW(files.ReadBucket(-3), store::StoreError);
  // A bucket whose ends lie so far apart that their distance needs 33 bits.
  SetBucket(themes[1].BucketBase[0] + 2, {INT32_MIN + 1, 1});
  EXPECT_THROW(Find("ab"), store::StoreError);
  themes[1].BucketBase[0] = 1 << 30;
  std::string text = "ab";
  EXPECT_THROW(FindKeyword(text, 1, 0, themes, files, cache), store::StoreError);
  // The bucket of a base at the top of its range is the record it names, not
  // one wrapped round past the sign: 2^31 - 1 + (a - 1) * 26 + b for "ab".
  themes[1].BucketBase[0] = INT32_MAX;
  EXPECT_THAT([&] { FindKeyword(text, 1, 0, themes, files, cache); },
              ::testing::ThrowsMessage<store::StoreError>(::testing::HasSubstr(" 2147483649 ")));
}

// The data tool looks a prefix up in one node of the theme tree; a node the
// tree does not show (the empty records before and after it included) is an
// error of its own, not a lookup in whatever those records hold.
TEST_F(KeywordIndexTest, TheKeywordCommandRefusesThemesTheTreeDoesNotShow) {
  themes[1].Level = 1;
  themes[2].Level = 2;
  store::WriteTreeFile(folder.slash() + store::kThemeTreeStem + ".out", {themes[1], themes[2]});
  for (const int theme : {0, 3, 99, -1}) {
    std::ostringstream out;
    EXPECT_THROW(datatool::PrintKeyword(folder.slash(), "ab", theme, 0, out), datatool::UnknownTheme) << theme;
    EXPECT_EQ(out.str(), "");
  }
  std::ostringstream out;
  EXPECT_TRUE(datatool::PrintKeyword(folder.slash(), "ab", 2, 0, out));
  EXPECT_EQ(out.str().substr(out.str().find('\t')), "\tAbcdaire\t3\t1\n");
}

}  // namespace
}  // namespace search
