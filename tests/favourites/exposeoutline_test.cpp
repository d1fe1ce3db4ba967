/*
 * Tests BuildExposeOutline, which turns a favourites folder tree into one tagged text: a fixed
 * opening, a "Favoris" heading, then each folder depth first with its favourites and notes, every
 * level of nesting wrapped in one more EZ+/EZ- pair. A fixture tree covers sorting, foreign files,
 * empty folders and notes, and the two options decide whether favourites and notes appear. Other
 * cases check that text from names and notes cannot form tags, and that ExposeFolders neither
 * follows links out of the root nor goes deeper than kMaxExposeDepth.
 */
#include "favourites/exposeoutline.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "common/cp1252.h"
#include "common/favouritefile.h"
#include "common/stringtable.h"
#include "support/tempfolder.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// Built the same way as the outline's own opening: the picture tag, then the introduction resource
// converted from UTF-8 to the outline's single-byte encoding, each line ending in CRLF.
std::string Opening() {
  return "<IMG:rm>\r\n" + common::Utf8ToCp1252Lossy(common::LoadResString(common::kStrExposeIntroduction)) + "\r\n";
}

void Favourite(const fs::path& file, std::int32_t ident, const std::string& notes = "") {
  testsupport::WriteFile(file, common::FavouriteBytes({ident, 1, notes}));
}

TEST(ExposeOutlineTest, AnEmptyTreeGivesTheOpeningAndTheRootHeading) {
  TempFolder root;
  EXPECT_EQ(BuildExposeOutline(root.path(), {}), Opening() + "<U2+>Favoris<U2->\r\n");
}

class ExposeTreeTest : public ::testing::Test {
 protected:
  // The root holds one favourite and a .dbl that is not a favourite, which must never show; "A"
  // holds two favourites and a subfolder "z" whose favourite has notes; "b" and "c" stay empty.
  void SetUp() override {
    Favourite(root.path() / "Lascaux.dbl", 1001);
    testsupport::WriteFile(root.path() / "étranger.dbl", "pas un favori");
    fs::create_directories(root.path() / "b");
    Favourite(root.path() / "A" / "z" / "Moli\xc3\xa8re.dbl", 2002, "Pour lundi");
    Favourite(root.path() / "A" / "Paris.dbl", 4004);
    Favourite(root.path() / "A" / "canada.dbl", 4002);
    fs::create_directories(root.path() / "c");
  }
  TempFolder root;
};

TEST_F(ExposeTreeTest, FoldersComeDepthFirstByNameAndIndentTheirFavourites) {
  // "A" sorts before "b" and "c", and "canada" before "Paris", so case is ignored. A folder's
  // favourites come before its subfolders, the notes sit one level deeper than their favourite,
  // and empty folders still get their heading.
  const std::string expected = Opening() +
                               "<U2+>Favoris<U2->\r\n"
                               "<EZ+><ART:1001@Lascaux><EZ->\r\n"
                               "<EZ+><U2+>A<U2->\r\n"
                               "<EZ+><ART:4002@canada><EZ->\r\n"
                               "<EZ+><ART:4004@Paris><EZ-><EZ->\r\n"
                               "<EZ+><EZ+><U2+>z<U2->\r\n"
                               "<EZ+><ART:2002@Moli\xe8re><EZ->\r\n"
                               "<EZ+><EZ+>Pour lundi<EZ-><EZ-><EZ-><EZ->\r\n"
                               "<EZ+><U2+>b<U2-><EZ->\r\n"
                               "<EZ+><U2+>c<U2-><EZ->\r\n";
  EXPECT_EQ(BuildExposeOutline(root.path(), {true, true}), expected);
}

// With the first option off every favourite and note is left out, whatever the second says; with
// only notes off, the "z" favourite's line closes all three open levels itself.
TEST_F(ExposeTreeTest, TheOptionsLeaveOutNotesOrEverythingButTheHeadings) {
  const std::string withoutNotes = BuildExposeOutline(root.path(), {true, false});
  EXPECT_EQ(withoutNotes.find("Pour lundi"), std::string::npos);
  EXPECT_NE(withoutNotes.find("<ART:2002@Moli\xe8re><EZ-><EZ-><EZ->\r\n"), std::string::npos);
  for (const bool notes : {true, false})
    EXPECT_EQ(BuildExposeOutline(root.path(), {false, notes}),
              Opening() +
                  "<U2+>Favoris<U2->\r\n"
                  "<EZ+><U2+>A<U2-><EZ->\r\n"
                  "<EZ+><EZ+><U2+>z<U2-><EZ-><EZ->\r\n"
                  "<EZ+><U2+>b<U2-><EZ->\r\n"
                  "<EZ+><U2+>c<U2-><EZ->\r\n");
}

TEST(ExposeOutlineTest, NamesAndNotesAddNoMarkup) {
  TempFolder root;
  Favourite(root.path() / "x<b>y" / "p><INT:-5@q.dbl", 1001, "a<b>c <ART:2@pi\xe8ge>");
  const std::string body = BuildExposeOutline(root.path(), {});
  // A "<" or ">" in a folder name or in notes becomes the SKA or SGA tag, so the text is shown and
  // never read as markup.
  EXPECT_NE(body.find("<U2+>x<SKA>b<SGA>y<U2->"), std::string::npos) << body;
  // Inside an ART tag the file name's brackets are replaced by other bytes, and the last check
  // makes sure no INT tag survives anywhere in the outline.
  EXPECT_NE(body.find("<ART:1001@p\x9b\x8bINT:-5@q><EZ->"), std::string::npos) << body;
  EXPECT_NE(body.find("a<SKA>b<SGA>c <SKA>ART:2@pi\xe8ge<SGA>"), std::string::npos) << body;
  EXPECT_EQ(body.find("<INT"), std::string::npos);
}

TEST(ExposeOutlineTest, TheWalkStaysInsideTheFavouritesAndStopsAtASaneDepth) {
  TempFolder root, outside;
  Favourite(outside.path() / "secret.dbl", 666);
  fs::create_directories(root.path() / "in");
  fs::create_directory_symlink(outside.path(), root.path() / "dehors");
  fs::create_directory_symlink(root.path(), root.path() / "in" / "boucle");
  fs::create_symlink(outside.path() / "secret.dbl", root.path() / "lien.dbl");
  fs::path deep = root.path();
  for (int level = 0; level < kMaxExposeDepth + 5; ++level) deep /= "d";
  fs::create_directories(deep);

  const auto folders = ExposeFolders(root.path());
  for (const auto& folder : folders) {
    EXPECT_NE(folder.relative.string().find("dehors"), 0u);
    EXPECT_EQ(folder.relative.string().find("boucle"), std::string::npos);
    EXPECT_LE(folder.depth, kMaxExposeDepth);
  }
  // The root and "in" count as two; the "d" chain adds one folder for each depth from 1 up to
  // kMaxExposeDepth, and the five levels below are dropped.
  EXPECT_EQ(folders.size(), 2u + kMaxExposeDepth);  // the root, "in" and "d" down to the limit
  // The favourite under the linked folder and the linked "lien.dbl" both lie outside the root, so
  // their ident never reaches the outline.
  EXPECT_EQ(BuildExposeOutline(root.path(), {}).find("666"), std::string::npos);
}

}  // namespace
}  // namespace favourites
