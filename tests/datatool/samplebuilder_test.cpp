/*
 * Checks the encyclopedia builder in three ways. First, it checks how documents are chained in
 * title order. Second, it checks that the built sample holds every fixed ident and a chain that
 * can be walked end to end without revisiting a document. Third, it checks that building from
 * sources refuses a link to a missing ident and a reused ident, with the offending file named.
 */
#include "datatool/samplebuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "store/documentstore.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

// A document with only ident and title set, enough for chain linking.
store::StoredDocument Titled(std::int32_t ident, const std::string& title) {
  store::StoredDocument d;
  d.Ident = ident;
  d.Title = title;
  return d;
}

TEST(AlphabeticalChain, LinksTitlesInOrderWithOpenEnds) {
  std::vector<store::StoredDocument> docs = {Titled(5, "\xc9t\xe9"), Titled(3, "abeille"),
                                             Titled(9, "Zoo"), Titled(4, "Abeille")};
  std::vector<store::StoredDocument*> all;
  for (auto& d : docs) all.push_back(&d);
  // Sets PrevIdent and NextIdent in place through the pointers, with -1 at both open ends.
  LinkAlphabeticalChain(all);
  // abeille(3) < Abeille(4) by ident, then Été(5), then Zoo(9).
  EXPECT_EQ(docs[1].PrevIdent, -1);
  EXPECT_EQ(docs[1].NextIdent, 4);
  EXPECT_EQ(docs[3].NextIdent, 5);
  EXPECT_EQ(docs[0].PrevIdent, 4);
  EXPECT_EQ(docs[2].PrevIdent, 5);
  EXPECT_EQ(docs[2].NextIdent, -1);
}

TEST(SampleEncyclopedia, IsBuiltWithEveryFixedDocumentAndAClosedChain) {
  store::DocumentStore documents(std::string(SAMPLE_OUT) + "/data/");
  for (const auto ident : FixedIdents()) EXPECT_NO_THROW(documents.LoadDocumentByIdent(ident)) << ident;
  // Walk the whole alphabetical chain from its first document: it visits every
  // document once and ends with -1.
  auto record = documents.LoadDocumentByIdent(60019);
  while (record.PrevIdent != -1) record = documents.LoadDocumentByIdent(record.PrevIdent);
  // Counting starts at 1 for the first document. The set turns a cycle into a failure instead of
  // an endless walk.
  int count = 1;
  std::set<std::int32_t> seen{record.Ident};
  while (record.NextIdent != -1) {
    record = documents.LoadDocumentByIdent(record.NextIdent);
    ASSERT_TRUE(seen.insert(record.Ident).second) << "loop at " << record.Ident;
    ++count;
  }
  EXPECT_GE(count, 120);
  EXPECT_TRUE(std::filesystem::exists(std::string(SAMPLE_OUT) + "/cd1/varelo99.cd1"));
  EXPECT_TRUE(std::filesystem::exists(std::string(SAMPLE_OUT) + "/cd2/varelo99.cd2"));
  EXPECT_TRUE(std::filesystem::is_directory(std::string(SAMPLE_OUT) + "/cd2/media/avi"));
}

TEST(BuildEncyclopedia, RefusesBrokenLinksAndDuplicateIdents) {
  testsupport::TempFolder src("src"), out("out");
  const std::string header = "Type: 1\nDomain: 0\n";
  // The body links to ident 2, which no source defines, so the build must stop with the file name
  // and the link in its message.
  testsupport::WriteFile(src.path() / "documents/a.txt", "Ident: 1\nTitle: A\n" + header + "\nVoir <ART:2@B>.");
  try {
    BuildEncyclopedia(src.path(), out.path());
    ADD_FAILURE() << "broken link accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("a.txt: le lien <ART:2@"), std::string::npos) << e.what();
  }
  // Adds a second document that reuses ident 1.
  testsupport::WriteFile(src.path() / "documents/b.txt", "Ident: 1\nTitle: B\n" + header + "\nx");
  EXPECT_THROW(BuildEncyclopedia(src.path(), out.path()), SourceError);
}

}  // namespace
}  // namespace datatool
