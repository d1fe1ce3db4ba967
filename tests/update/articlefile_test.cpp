/*
 * Checks the article file format and the helpers built on it. The writer's output parses back to
 * the same title, entries and bodies. Each kind of damage makes Parse return an empty result. The
 * writer throws on lengths the reader cannot take back. The layout is 8 leading bytes, a 2-byte
 * title length, the title, then entries (2-byte keyword length, keyword, type byte, 4-byte
 * position), a closing "*" entry and an 8-byte mark at the end. The later tests cover the download
 * check, the sorted listing of readable files and the choice of download folder.
 */
#include "update/articlefile.h"

#include <gtest/gtest.h>

#include "store/littleendian.h"
#include "support/tempfolder.h"
#include "update/internetfolder.h"

namespace update {
namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
using namespace std::string_literals;

const std::vector<ArticleText> kTexts = {{"Comète", 1, "[b]Une comète[/b] passe."}, {"Étoile", 4, "Lumière"}};

TEST(ArticleFile, ReadsWhatIsWritten) {
  // Parse returns something that tests as false on refusal, so the ASSERT guards the dereferences
  // below.
  const auto file = ArticleFile::Parse(WriteArticleFile("Astronomie", kTexts));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Title(), "Astronomie");
  ASSERT_EQ(file->Entries().size(), 2u);
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    EXPECT_EQ(file->Entries()[i].Keyword, kTexts[i].Keyword);
    EXPECT_EQ(file->Entries()[i].DocType, kTexts[i].DocType);
    EXPECT_EQ(file->Body(file->Entries()[i]), kTexts[i].Body);
  }
}

TEST(ArticleFile, MarkIsComparedWithoutCaseForListing) {
  std::string bytes = WriteArticleFile("T", {});
  // Overwrites the last 8 bytes, which hold the mark, with an upper-case mark; Parse still accepts
  // the file.
  bytes.replace(bytes.size() - 8, 8, "VARELO99");
  EXPECT_TRUE(ArticleFile::Parse(bytes));
}

// Each damage makes a file that is not listed, and none may crash the reader.
TEST(ArticleFile, DamagedFilesAreRefused) {
  const std::string good = WriteArticleFile("Astronomie", kTexts);
  // 8 leading bytes, 2 bytes of title length and the 10 bytes of "Astronomie" put the first entry
  // at offset 20.
  const std::size_t firstEntry = 8 + 2 + 10;          // after the title
  const auto withLong = [&](std::int32_t value) {
    std::string bytes = good;
    // The position of the first entry follows its keyword and type byte.
    const std::size_t keywordLength = kTexts[0].Keyword.size();
    // The offset skips the 2-byte keyword length, the keyword's bytes (size() counts bytes, not
    // characters) and the type byte, and lands on the 4-byte position that SetLong overwrites.
    store::SetLong(bytes, firstEntry + 2 + keywordLength + 1, value);
    return bytes;
  };
  // A title length of ff ff with all 65535 bytes present, followed by a closing entry and the
  // mark, must still be refused.
  std::string hugeTitle(8, '\0');
  hugeTitle += "\xff\xff"s;
  hugeTitle += std::string(65535, 'x');
  hugeTitle += "\x01\x00*Varelo99"s;
  std::string noStar = good;
  // Turns the closing "*" entry into "+", so no entry ends the list before the mark.
  noStar.replace(noStar.find("\x01\x00*"s, firstEntry), 3, "\x01\x00+"s);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"mark only", "Varelo99"},
      {"cut short", good.substr(0, good.size() - 3)},
      {"cut in the entries", good.substr(0, firstEntry + 4) + "Varelo99"},
      {"title length past the end", std::string(8, '\0') + "\x40\x00"s + "abcVarelo99"},
      {"title of 65,535 bytes", hugeTitle},
      {"no * before the end", noStar},
      {"position 0", withLong(0)},
      {"negative position", withLong(-5)},
      {"position past the end", withLong(static_cast<std::int32_t>(good.size()) + 10)},
      {"text running into the mark", withLong(static_cast<std::int32_t>(good.size()) - 9)},
  };
  // Every case must give an empty result; the case name is printed when one does not.
  for (const auto& c : cases) EXPECT_FALSE(ArticleFile::Parse(c.bytes)) << c.what;
}

TEST(ArticleFile, WriterRefusesWhatCannotBeRead) {
  // A title of 32768 bytes and a body of 40000 bytes throw length_error rather than producing a
  // file that Parse would refuse.
  EXPECT_THROW(WriteArticleFile(std::string(32768, 't'), {}), std::length_error);
  EXPECT_THROW(WriteArticleFile("T", {{"k", 1, std::string(40000, 'b')}}), std::length_error);
}

// complete is the expected return value and remains says whether the file is still there
// afterwards. A file cut short or with an upper-case mark is deleted. A file holding only the
// 8-byte mark is kept but reported incomplete. Ten bytes ending in the mark count as complete.
TEST(CheckDownloadedFile, KeepsCompleteDeletesCutLeavesShort) {
  const TempFolder folder;
  const struct {
    const char* name;
    std::string bytes;
    bool complete;
    bool remains;
  } cases[] = {
      {"complete.lxp", WriteArticleFile("T", kTexts), true, true},
      {"cut.lxp", WriteArticleFile("T", kTexts).substr(0, 30), false, false},
      {"wrongcase.lxp", "0123456789VARELO99", false, false},
      {"tiny.lxp", "Varelo99", false, true},
      {"ten.lxp", "01Varelo99", true, true},
  };
  for (const auto& c : cases) {
    WriteFile(folder.path() / c.name, c.bytes);
    EXPECT_EQ(CheckDownloadedFile(folder.path() / c.name), c.complete) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder.path() / c.name), c.remains) << c.name;
  }
  // A missing file is reported as incomplete without throwing.
  EXPECT_FALSE(CheckDownloadedFile(folder.path() / "missing.lxp"));
}

// Matches the extension without regard to case. Skips a directory, a cut file, a hidden part file
// and other extensions. Sorts by title rather than by file name.
TEST(ListCompleteArticles, OnlyReadableArticleFilesSortedByTitle) {
  const TempFolder folder;
  WriteFile(folder.path() / "b.lxp", WriteArticleFile("Zoologie", kTexts));
  WriteFile(folder.path() / "a.LXP", WriteArticleFile("Astronomie", kTexts));
  WriteFile(folder.path() / "cut.lxp", WriteArticleFile("Coupé", kTexts).substr(0, 40));
  WriteFile(folder.path() / ".b.lxp.part", WriteArticleFile("Partiel", kTexts));
  WriteFile(folder.path() / "index.idx", "b,Zoologie\n");
  std::filesystem::create_directory(folder.path() / "dir.lxp");
  const auto listed = ListCompleteArticles(folder.path());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].FileName, "a.LXP");
  EXPECT_EQ(listed[0].Title, "Astronomie");
  EXPECT_EQ(listed[1].FileName, "b.lxp");
  EXPECT_TRUE(ListCompleteArticles(folder.path() / "none").empty());
}

// Relies on the XDG_DATA_HOME that testmain sets, so the folder is made under the temporary home.
// A given folder ends with exactly one slash.
TEST(DownloadFolder, EmptySettingMeansTheUsersFolderNeverTheRoot) {
  const std::string data = std::getenv("XDG_DATA_HOME");
  EXPECT_EQ(DownloadFolder(""), data + "/Varelo99/Internet/");
  EXPECT_EQ(DownloadFolder("/srv/notices"), "/srv/notices/");
  EXPECT_EQ(DownloadFolder("/srv/notices/"), "/srv/notices/");
  EXPECT_TRUE(EnsureFolder(DownloadFolder("")));
  EXPECT_TRUE(std::filesystem::is_directory(data + "/Varelo99/Internet"));
}

}  // namespace
}  // namespace update
