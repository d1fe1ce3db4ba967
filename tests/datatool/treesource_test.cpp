/*
 * Tests the tree sources, where each "level | name | image" line, with optional key=value filters,
 * becomes one TreeRecord in source order for either the theme tree or the media tree.
 * ParseTreeSource reports faults as file:line messages, and ReadTreeSource reads the same text
 * from disk. The two Expect helpers check built trees through store::TreeShape, so that the search
 * tool finds the entry points it needs. The last tests hold the sample output and the built-in
 * default trees to those rules.
 */
#include "datatool/treesource.h"

#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "store/treeshape.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

std::vector<store::TreeRecord> Themes(const std::string& text) {
  return ParseTreeSource(text, "themes.txt", TreeKind::kThemes);
}

std::string Trimmed(const store::TreeRecord& r) { return store::TrimmedTreeName(r); }

TEST(TreeSource, LinesBecomeNodesInOrder) {
  // Comment and empty lines are skipped. CR LF endings and spaces around the pipes are accepted,
  // filters may come in any order, and a name may be empty.
  const auto nodes = Themes(
      "# commentaire\n"
      "1 | Tous les thèmes | 14\n"
      "\n"
      "1|Sciences|2|domain=3\r\n"
      "   2 | Chimie | 1 | subdomain=6 | domain=3\n"
      "1 |  | 0\n");
  ASSERT_EQ(nodes.size(), 4u);
  // Names are padded with spaces to a fixed width: this 15-character name gets 15 spaces, 30 in
  // all, matching the 30-character limit on names.
  EXPECT_EQ(nodes[0].Name, "Tous les th\xe8mes" + std::string(15, ' '));
  EXPECT_EQ(nodes[0].Image, 14);
  // A node without domain= keeps filter 0, and one without subdomain= keeps 0 too.
  EXPECT_EQ(nodes[0].DomainFilter, 0);
  EXPECT_EQ(Trimmed(nodes[1]), "Sciences");
  EXPECT_EQ(nodes[1].DomainFilter, 3);
  EXPECT_EQ(nodes[1].SubDomainFilter, 0);
  EXPECT_EQ(nodes[2].Level, 2);
  EXPECT_EQ(nodes[2].DomainFilter, 3);
  EXPECT_EQ(nodes[2].SubDomainFilter, 6);
  EXPECT_EQ(Trimmed(nodes[3]), "");

  // In a media tree the filter= value goes to RangeStart[0]; a node without it keeps 0.
  const auto media = ParseTreeSource("1 | Tous | 14\n2 | Sons | 3 | filter=4\n", "media.txt", TreeKind::kMedia);
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].RangeStart[0], 0);
  EXPECT_EQ(media[1].RangeStart[0], 4);
}

// Levels start at 1 and may rise by at most one from the line before, though they may drop. Images
// below 0 or above 255 are refused. Names are limited to 30 characters of code page 1252. Each key
// may be given once, as key=value. The domain 10 is refused, and a subdomain must exist for its
// domain, which counts as 0 when not given. Media trees accept only filter, and 15 is refused;
// theme trees accept only domain and subdomain. An empty source has no line to name.
TEST(TreeSource, FaultsNameTheFileAndLine) {
  const struct {
    TreeKind kind;
    const char* text;
    const char* expected;
  } cases[] = {
      {TreeKind::kThemes, "", "themes.txt: aucun nœud"},
      {TreeKind::kThemes, "# rien\n\n", "themes.txt: aucun nœud"},
      {TreeKind::kThemes, "1 | A\n", "themes.txt:1: il faut au moins"},
      {TreeKind::kThemes, "1 | A | 1\n0 | B | 1\n", "themes.txt:2: niveau"},
      {TreeKind::kThemes, "2 | A | 1\n", "themes.txt:1: niveau 2 après un niveau 0"},
      {TreeKind::kThemes, "1 | A | 1\n\n2 | B | 1\n4 | C | 1\n", "themes.txt:4: niveau 4 après un niveau 2"},
      {TreeKind::kThemes, "1 | A | 256\n", "themes.txt:1: image"},
      {TreeKind::kThemes, "1 | A | -1\n", "themes.txt:1: image"},
      {TreeKind::kThemes, "1 | A | 1x\n", "themes.txt:1: image"},
      {TreeKind::kThemes, "1 | Un nom qui dépasse trente caractères | 1\n", "themes.txt:1: nom"},
      {TreeKind::kThemes, "1 | 日本 | 1\n", "themes.txt:1: nom : caractère hors du code page 1252"},
      {TreeKind::kThemes, "1 | A | 1 | domain=10\n", "themes.txt:1: domain"},
      {TreeKind::kThemes, "1 | A | 1 | domain=1 | domain=2\n", "themes.txt:1: champ « domain » répété"},
      {TreeKind::kThemes, "1 | A | 1 | domain\n", "themes.txt:1: « domain » n'a pas la forme"},
      {TreeKind::kThemes, "1 | A | 1 | filter=2\n", "themes.txt:1: champ inconnu « filter »"},
      {TreeKind::kThemes, "1 | A | 1 | domain=1 | subdomain=9\n", "themes.txt:1: le domaine 1 n'a pas de sous-domaine 9"},
      {TreeKind::kThemes, "1 | A | 1 | subdomain=1\n", "themes.txt:1: le domaine 0 n'a pas"},
      {TreeKind::kMedia, "1 | A | 1 | filter=15\n", "themes.txt:1: filter"},
      {TreeKind::kMedia, "1 | A | 1 | domain=1\n", "themes.txt:1: champ inconnu « domain »"},
  };
  for (const auto& c : cases) {
    try {
      ParseTreeSource(c.text, "themes.txt", c.kind);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// A missing file is reported as a SourceError, like a fault in its text.
TEST(TreeSource, AMissingFileIsASourceError) {
  testsupport::TempFolder folder("trees");
  EXPECT_THROW(ReadTreeSource(folder.path() / "absent.txt", TreeKind::kMedia), SourceError);
}

// Both the sample and the synthetic encyclopedia must give the search tool the
// same entry points: "everything" first, every domain with its filter, the 15
// media filters in order.
void ExpectUsableThemeTree(const std::vector<store::TreeRecord>& records) {
  // The records hold two entries more than the shape. shape[0] is records[1], the all-themes node,
  // which has no domain filter, and the loop below stops before the last record.
  const auto shape = store::TreeShape(records);
  ASSERT_EQ(shape.size(), records.size() - 2) << "the tree is cut short";
  ASSERT_GE(records.size(), 12u);
  EXPECT_EQ(shape[0].Text, "Tous les th\xe8mes");
  EXPECT_EQ(records[1].DomainFilter, 0);
  // Each level-1 node must take the next domain number with no subdomain, and each deeper node
  // must keep the domain above it with a non-zero subdomain. The nine domains therefore leave the
  // count at 9.
  int domain = 0;
  for (std::size_t n = 2; n + 1 < records.size(); ++n) {
    const auto& r = records[n];
    if (r.Level == 1) {
      EXPECT_EQ(r.DomainFilter, ++domain) << Trimmed(r);
      EXPECT_EQ(r.SubDomainFilter, 0) << Trimmed(r);
    } else {
      EXPECT_EQ(r.DomainFilter, domain) << Trimmed(r);
      EXPECT_NE(r.SubDomainFilter, 0) << Trimmed(r);
    }
  }
  EXPECT_EQ(domain, 9);
}

// The media tree must show exactly kMediaFilterCount nodes. The first, the all-media node, has
// parent 0 and every other node parent 1, and record f+1 filters on f, so the filters follow the
// tree order from 0.
void ExpectUsableMediaTree(const std::vector<store::TreeRecord>& records) {
  const auto shape = store::TreeShape(records);
  ASSERT_EQ(shape.size(), static_cast<std::size_t>(store::kMediaFilterCount));
  ASSERT_EQ(records.size(), shape.size() + 2);
  EXPECT_EQ(shape[0].Text, "Tous les m\xe9" "dias");
  for (int f = 0; f < store::kMediaFilterCount; ++f) {
    EXPECT_EQ(records[f + 1].RangeStart[0], f);
    EXPECT_EQ(shape[f].Parent, f == 0 ? 0 : 1);
  }
}

TEST(TreeSource, TheSampleTreesAreBuiltWithEveryDomainAndFilter) {
  // SAMPLE_OUT names the built sample; in its theme tree, record 2 is the first domain and record
  // 3 its first subdomain.
  const std::string data = std::string(SAMPLE_OUT) + "/data/";
  const auto themes = store::ReadTreeFile(data, store::kThemeTreeStem);
  ExpectUsableThemeTree(themes);
  EXPECT_EQ(store::TrimmedTreeName(themes[2]), "Histoire");
  EXPECT_EQ(themes[3].SubDomainFilter, 1);
  ExpectUsableMediaTree(store::ReadTreeFile(data, store::kMediaTreeStem));
}

TEST(TreeSource, TheDefaultTreesMatchTheSampleTrees) {
  // Compared as sources: the built theme tree also carries the keyword runs.
  const std::filesystem::path trees = std::filesystem::path(SAMPLE_SOURCES) / "trees";
  // The trees built in code must equal what parsing the sample's source files gives, so a change
  // on one side needs the same change on the other.
  EXPECT_EQ(DefaultThemeTree(), ReadTreeSource(trees / "themes.txt", TreeKind::kThemes));
  EXPECT_EQ(DefaultMediaTree(), ReadTreeSource(trees / "media.txt", TreeKind::kMedia));
}

}  // namespace
}  // namespace datatool
