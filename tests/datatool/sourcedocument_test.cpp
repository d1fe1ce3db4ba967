/*
 * Tests the parsing of one source document into a stored record plus its keyword list, the faults
 * that parsing refuses, the markup scanner, and the sort key. A source is a header of "Name:
 * value" lines, an empty line, then body lines. UTF-8 input comes back as single-byte code page
 * 1252 text, which is why the expectations are written with escaped bytes. Parse fixes the file
 * name, so every located fault can be expected to begin with "doc.txt:" and its line.
 */
#include "datatool/sourcedocument.h"

#include <gtest/gtest.h>

#include "datatool/markupscan.h"
#include "common/sortkey.h"

namespace datatool {
namespace {

SourceDocument Parse(const std::string& text) { return ParseSourceDocument(text, "doc.txt"); }

TEST(SourceDocument, HeaderAndBodyBecomeAStoredRecord) {
  const auto s = Parse(
      "Ident: 1001\nType: 1\nTitle: Révolution française\nDomain: 1\nSubDomain: 6\n"
      "Media: revo\nSource: © Savoria\nBackground: 12\nKeywords: Hugo, Victor ; Révolution\n\n"
      "Première ligne\n\nTroisième\n");
  // Keywords are split on ";" only, so the comma inside the first keyword stays, and the spaces
  // around each piece are trimmed.
  EXPECT_EQ(s.keywords, (std::vector<std::string>{"Hugo, Victor", "R\xe9volution"}));
  // Header names and record fields differ: Type fills DocType, Media fills MediaName and
  // Background fills BackgroundIdent. The body's lines are joined with CR LF, and the final
  // newline is not kept.
  const auto& d = s.document;
  EXPECT_EQ(d.Ident, 1001);
  EXPECT_EQ(d.DocType, 1);
  EXPECT_EQ(d.Title, "R\xe9volution fran\xe7" "aise");
  EXPECT_EQ(d.Domain, 1);
  EXPECT_EQ(d.SubDomain, 6);
  EXPECT_EQ(d.MediaName, "revo");
  EXPECT_EQ(d.Source, "\xa9 Savoria");
  EXPECT_EQ(d.BackgroundIdent, 12);
  // Lines become paragraphs; the empty line stays an empty paragraph.
  EXPECT_EQ(d.Body, "Premi\xe8re ligne\r\n\r\nTroisi\xe8me");
}

TEST(SourceDocument, FaultsNameTheFileAndLine) {
  const struct { const char* text; const char* expected; } cases[] = {
      {"Ident: 1\nType: 1\nTitle: T\n\nx", "doc.txt:1: champ obligatoire absent : Domain"},
      {"Ident: 1\nType: 14\nTitle: T\nDomain: 0\n\n", "doc.txt:2: Type"},
      {"Ident: abc\nType: 1\nTitle: T\nDomain: 0\n\n", "doc.txt:1: Ident"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\nColour: red\n\n", "doc.txt:5: champ inconnu"},
      {"Ident: 1\nIdent: 2\n\n", "doc.txt:2: champ « Ident » répété"},
      {"Ident: 1\nType: 1\nTitle: 日本\nDomain: 0\n\n", "doc.txt:3: Title"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\nMedia: ninechars\n\n", "doc.txt:5: Media"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\n", "l'en-tête doit finir par une ligne vide"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\n\nok\n日本\n", "doc.txt:7: caractère"},
      {"Ident 1\n\n", "doc.txt:1: ligne d'en-tête sans"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\nKeywords: a;;b\n\n", "doc.txt:5: Keywords : mot-clé vide"},
      {"Ident: 1\nType: 1\nTitle: T\nDomain: 0\nKeywords: abcdefghijklmnopqrstuvwxyz01234\n\n", "doc.txt:5: Keywords"},
  };
  // A source that parses without throwing fails the case; only SourceError is caught here.
  for (const auto& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// The scanner returns the link tags with their head, numeric target and the label after "@". A
// space after the colon is accepted, as in "BMP: 7". PIP:9 is a link even without a label. The CF
// style tags and the WWW and SKA tags are not counted as links, and none of them is a fault.
TEST(MarkupScan, FindsLinksAndMalformedTags) {
  const auto scan = ScanMarkup("<CF+><ART:12@Paris><CF->Voir <BMP: 7@Carte> et <PIP:9> <WWW:http://x.org> <SKA>");
  ASSERT_EQ(scan.links.size(), 3u);
  EXPECT_EQ(scan.links[0].target, 12);
  EXPECT_EQ(scan.links[0].label, "Paris");
  EXPECT_EQ(scan.links[1].head, "BMP");
  EXPECT_EQ(scan.links[1].target, 7);
  EXPECT_EQ(scan.links[2].target, 9);
  EXPECT_TRUE(scan.faults.empty());
  // Unlike PIP, an ART tag without a label gives a fault, whether "@" is missing or followed by
  // nothing; an unclosed tag gives one too.
  EXPECT_EQ(ScanMarkup("<ART:12>").faults.size(), 1u);
  EXPECT_EQ(ScanMarkup("<ART:12@>").faults.size(), 1u);
  EXPECT_EQ(ScanMarkup("texte <BD+ sans fin").faults.size(), 1u);
}

// The key folds capitals and accented letters, and one byte can become two letters, as the second
// check shows. The orderings at 75 and 76 hold only if accented letters are ranked as plain
// lower-case letters rather than by their higher byte values.
TEST(SortKey, AccentsAndCaseDoNotCount) {
  EXPECT_EQ(common::SortKey("\xc9" "cologie"), common::SortKey("ecologie"));
  EXPECT_EQ(common::SortKey("\x8c" "uvre"), "oeuvre");
  EXPECT_LT(common::SortKey("\xe9t\xe9"), common::SortKey("ETRE"));
  EXPECT_LT(common::SortKey("Zo\xe9"), common::SortKey("zoo"));
}

}  // namespace
}  // namespace datatool
