/*
 * Checks the updates compiler against the update library's own readers. BuildUpdates compiles the
 * sample's source folder into an index file and one article file per listed article. The index is
 * read back with ParseIndex and each article with ArticleFile::Read, so writer and reader are
 * checked against each other. A second test calls ParseUpdateSource directly: sources with no
 * title, no "===" entry or a bad title byte must throw std::runtime_error, and a typed source
 * shows which "Type:" lines count.
 */
#include "datatool/updatescommand.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "update/articlefile.h"
#include "update/indexfile.h"

namespace datatool {
namespace {

// The sample's sources compile into files the viewer reads back entry for entry.
TEST(UpdatesCommand, SampleCompilesToListedArticlesAndAnIndex) {
  const testsupport::TempFolder out;
  BuildUpdates(std::string(SAMPLE_SOURCES) + "/updates", out.path());
  const auto pairs = update::ParseIndex(testsupport::ReadFile(out.path() / "index.idx"));
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].Name, "astronomie");
  // The literal is split after the escape because a following "c" is itself a hex digit and would
  // be read as part of the same escape.
  EXPECT_EQ(pairs[0].Description, "Astronomie, les com\xE8tes de la fin du si\xE8" "cle");
  const auto file = update::ArticleFile::Read(out.path() / "astronomie.lxp");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Title(), "Astronomie : les com\xE8tes");
  ASSERT_EQ(file->Entries().size(), 2u);
  EXPECT_EQ(file->Entries()[1].Keyword, "Com\xE8te de Shoemaker-Levy");
  EXPECT_EQ(file->Entries()[1].DocType, 1);
  EXPECT_TRUE(file->Body(file->Entries()[1]).starts_with("<U1+>La com\xE8te Shoemaker-Levy 9<U1->\r\n"));
  EXPECT_EQ(update::ListCompleteArticles(out.path()).size(), 3u);
}

TEST(UpdatesCommand, SourcesWithoutTitleOrEntriesAreRefused) {
  for (const char* source : {"Title: T\n\nno entry\n", "=== Entry\nType: 1\n\ntext\n", "Title: \xff\n=== E\n"})
    EXPECT_THROW(ParseUpdateSource(source), std::runtime_error) << source;
  // Entry A's "Type:" line follows its header directly. In B the blank line comes first, so the
  // line is body text and B keeps type 1. A's body loses its trailing blank line.
  const UpdateSource typed = ParseUpdateSource("Title: T\n=== A\nType: 4\n\nbody\n\n=== B\n\nType: 7\n");
  ASSERT_EQ(typed.Texts.size(), 2u);
  EXPECT_EQ(typed.Texts[0].DocType, 4);
  EXPECT_EQ(typed.Texts[0].Body, "body");
  // A "Type:" line inside a text is text.
  EXPECT_EQ(typed.Texts[1].DocType, 1);
  EXPECT_EQ(typed.Texts[1].Body, "Type: 7");
}

}  // namespace
}  // namespace datatool
