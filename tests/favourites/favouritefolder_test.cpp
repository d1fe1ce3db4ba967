/*
 * Tests FavouriteFolder, which lists, walks, renames, creates, deletes, moves and saves favourites
 * under a root and reports each problem through a UserPrompt. ScriptedPrompt records every text,
 * icon and title and replays yes/no answers, so each test checks both the files left on disk and
 * the exact message, built from numbered resource strings around a path or a name. StubbornFolder
 * overrides RemoveEntry so that one chosen file refuses to be deleted.
 */
#include "favourites/favouritefolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/favouritefile.h"
#include "common/stringtable.h"
#include "support/tempfolder.h"

namespace favourites {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Writes down every box and answers questions from a list (No when it runs out).
class ScriptedPrompt : public UserPrompt {
 public:
  // Three vectors filled side by side, so the same index gives a notice's text, icon and title.
  void Notice(const std::string& text, PromptIcon icon, const std::string& title) override {
    shown.push_back(text);
    icons.push_back(icon);
    titles.push_back(title);
  }
  // Questions land in "shown" too, keeping notices and questions in the order they came. Answers
  // are used from the front, and an empty list answers No, so a test that sets none declines every
  // clash.
  bool AskYesNo(const std::string& text, PromptIcon) override {
    shown.push_back(text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<std::string> shown;
  std::vector<PromptIcon> icons;
  std::vector<std::string> titles;
  std::vector<bool> answers;
};

// Loads a numbered resource string as std::string, so expected messages can be joined with "+".
std::string Res(int number) { return std::string(common::LoadResString(number)); }

class FavouriteFolderTest : public ::testing::Test {
 protected:
  // Every favourite gets the same ident and second field, so only the file name and notes tell
  // favourites apart.
  void Favourite(const std::string& relative, const std::string& notes = "") {
    testsupport::WriteFile(root.path() / relative, common::FavouriteBytes({7, 1, notes}));
  }
  // Rebuild comes first so that the listing picks up files written since the folder was made.
  std::vector<ListingEntry> Listed() {
    folder.Rebuild();
    return folder.Listing();
  }
  testsupport::TempFolder root;
  ScriptedPrompt prompt;
  // Declared after root and prompt, so it is built once both exist: members are initialised in
  // declaration order.
  FavouriteFolder folder{root.slash(), prompt};
};

TEST_F(FavouriteFolderTest, ListsFoldersFirstThenFavouritesByNameWithoutCase) {
  Favourite("a.dbl");
  Favourite("Zèbre.DBL", "notes");
  Favourite("c.dbl");
  Favourite(".dbl");
  testsupport::WriteFile(root.path() / "foreign.dbl", "[KORMAGIX]0123456789");
  testsupport::WriteFile(root.path() / "readme.txt", "texte");
  fs::create_directory(root.path() / "b");
  fs::create_directory(root.path() / "A dossier");
  // Folders come before favourites, each group sorted without case: "A dossier" before "b", and
  // "a", "c" before "Zèbre". ".dbl" gives an empty name that sorts first, ".DBL" counts in any
  // case, notes give a kind of their own, and the foreign .dbl and the .txt are dropped.
  const std::vector<ListingEntry> expected = {{"A dossier", kKindFolder}, {"b", kKindFolder},
                                              {"", kKindFavourite},      {"a", kKindFavourite},
                                              {"c", kKindFavourite},     {"Zèbre", kKindFavouriteWithNotes}};
  EXPECT_EQ(Listed(), expected);
}

// Changed compares the disk with what the last Rebuild saw; a rename that keeps the count of files
// is still caught.
TEST_F(FavouriteFolderTest, SignatureNoticesWhatOthersChange) {
  Favourite("a.dbl");
  folder.Rebuild();
  EXPECT_FALSE(folder.Changed());
  Favourite("b.dbl");
  EXPECT_TRUE(folder.Changed());
  folder.Rebuild();
  fs::rename(root.path() / "b.dbl", root.path() / "c.dbl");
  EXPECT_TRUE(folder.Changed());
}

// GoUp returns false at the root; SubFolder keeps a trailing slash and is empty at the root.
TEST_F(FavouriteFolderTest, WalksDownAndUpTheTree) {
  fs::create_directories(root.path() / "Voyages" / "Asie");
  EXPECT_FALSE(folder.GoUp());
  folder.EnterFolder("Voyages");
  folder.EnterFolder("Asie");
  EXPECT_EQ(folder.SubFolder(), "Voyages/Asie/");
  EXPECT_TRUE(folder.GoUp());
  EXPECT_EQ(folder.SubFolder(), "Voyages/");
  EXPECT_TRUE(folder.GoUp());
  EXPECT_EQ(folder.SubFolder(), "");
}

TEST_F(FavouriteFolderTest, RenameRefusesClashesAndNamesThatLeaveTheFolder) {
  Favourite("a.dbl", "garde");
  Favourite("b.dbl");
  fs::create_directory(root.path() / "sous");
  // "b" clashes with b.dbl, "sous/x" and "../x" leave the current folder, and "x:y" has a colon;
  // each gets message 269 alone, and neither file is touched.
  for (const char* bad : {"b", "sous/x", "../x", "x:y"}) {
    prompt.shown.clear();
    EXPECT_FALSE(folder.RenameFavourite("a", bad)) << bad;
    EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(269)}) << bad;
  }
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "a.dbl").Notes, "garde");
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "b.dbl").Notes, "");
  EXPECT_TRUE(folder.RenameFavourite("a", "nouveau"));
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "nouveau.dbl").Notes, "garde");
  EXPECT_FALSE(fs::exists(root.path() / "a.dbl"));
}

TEST_F(FavouriteFolderTest, CreateFolderRefusesNamesOutsideTheFolder) {
  EXPECT_TRUE(folder.CreateFolder("Voyages"));
  EXPECT_TRUE(fs::is_directory(root.path() / "Voyages"));
  // The first name now exists and the others would leave the root; the message puts the full path
  // with the name between 263 and 264.
  for (const char* bad : {"Voyages", "../dehors", "a/b", ".."}) {
    prompt.shown.clear();
    EXPECT_FALSE(folder.CreateFolder(bad)) << bad;
    EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(263) + root.slash() + bad + Res(264)});
  }
  EXPECT_FALSE(fs::exists(root.path().parent_path() / "dehors"));
}

// A file that stays: what a locked file is on the system this was written for.
class StubbornFolder : public FavouriteFolder {
 public:
  using FavouriteFolder::FavouriteFolder;
  fs::path stubborn;

 protected:
  // Refuses only the chosen path and leaves every other entry to the real removal.
  bool RemoveEntry(const fs::path& entry) override {
    return entry != stubborn && FavouriteFolder::RemoveEntry(entry);
  }
};

TEST_F(FavouriteFolderTest, DeletingAFolderStopsAtTheFirstFileThatStays) {
  StubbornFolder stubbornFolder(root.slash(), prompt);
  Favourite("Voyages/Asie/Japon.dbl");
  Favourite("Voyages/Asie/Chine.dbl");
  Favourite("Voyages/Europe/Rome.dbl");
  stubbornFolder.stubborn = root.path() / "Voyages/Asie/Japon.dbl";
  EXPECT_FALSE(stubbornFolder.DeleteFolder(root.slash() + "Voyages/"));
  ASSERT_EQ(prompt.shown.size(), 1u);
  // One notice names the file that stayed and its folder without a trailing slash, under its own
  // title, and the top folder is kept.
  EXPECT_EQ(prompt.shown[0], Res(256) + "Japon.dbl" + Res(257) + root.slash() + "Voyages/Asie" + Res(258));
  EXPECT_EQ(prompt.titles[0], "Erreur pendant la suppression");
  EXPECT_TRUE(fs::exists(stubbornFolder.stubborn));
  EXPECT_TRUE(fs::is_directory(root.path() / "Voyages"));
}

// Links inside the deleted folder are removed as links, so the file they point to keeps its
// content.
TEST_F(FavouriteFolderTest, DeletingAFolderUnlinksLinksWithoutFollowingThem) {
  testsupport::TempFolder outside;
  testsupport::WriteFile(outside.path() / "précieux.txt", "à garder");
  Favourite("Vieux/a.dbl");
  fs::create_directory_symlink(outside.path(), root.path() / "Vieux" / "lien");
  fs::create_symlink(outside.path() / "précieux.txt", root.path() / "Vieux" / "fichier");
  EXPECT_TRUE(folder.DeleteFolder(root.path() / "Vieux"));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_FALSE(fs::exists(root.path() / "Vieux"));
  EXPECT_EQ(testsupport::ReadFile(outside.path() / "précieux.txt"), "à garder");
}

TEST_F(FavouriteFolderTest, DeleteFavouriteReportsAFileThatIsNotThere) {
  Favourite("a.dbl");
  EXPECT_TRUE(folder.DeleteFavourite("a"));
  // The second delete finds nothing and reports the full path between 259 and 260.
  EXPECT_FALSE(folder.DeleteFavourite("a"));
  EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(259) + root.slash() + "a.dbl" + Res(260)});
}

// A favourite moved into the folder it already sits in raises no prompt and keeps its notes.
TEST_F(FavouriteFolderTest, MovingOntoItselfDoesNothing) {
  Favourite("a.dbl", "mes notes");
  folder.MoveFavourites({root.slash() + "a.dbl"}, root.slash());
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "a.dbl").Notes, "mes notes");
}

TEST_F(FavouriteFolderTest, AClashAnsweredNoStopsTheMove) {
  Favourite("a.dbl", "source a");
  Favourite("b.dbl", "source b");
  Favourite("c.dbl", "source c");
  Favourite("dest/b.dbl", "ancien b");
  testsupport::WriteFile(root.path() / "note.txt", "pas un favori");
  prompt.answers = {false};
  const std::string target = root.slash() + "dest/";
  // The .txt is skipped without a word and stays. "a" moves, "b" clashes and is declined, and "c"
  // is then not moved either, so the first No ends the whole move.
  folder.MoveFavourites({root.slash() + "note.txt", root.slash() + "a.dbl", root.slash() + "b.dbl",
                         root.slash() + "c.dbl"},
                        target);
  EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(266) + "b.dbl" + Res(267)});
  EXPECT_EQ(common::ReadFavouriteFile(target + "a.dbl").Notes, "source a");
  EXPECT_EQ(common::ReadFavouriteFile(target + "b.dbl").Notes, "ancien b");
  EXPECT_TRUE(fs::exists(root.path() / "b.dbl"));
  EXPECT_TRUE(fs::exists(root.path() / "c.dbl"));
  EXPECT_TRUE(fs::exists(root.path() / "note.txt"));
}

// Yes replaces the destination's file with the source, which is then gone from its old place.
TEST_F(FavouriteFolderTest, AClashAnsweredYesReplaces) {
  Favourite("b.dbl", "nouveau b");
  Favourite("dest/b.dbl", "ancien b");
  prompt.answers = {true};
  folder.MoveFavourites({root.slash() + "b.dbl"}, root.slash() + "dest/");
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "dest/b.dbl").Notes, "nouveau b");
  EXPECT_FALSE(fs::exists(root.path() / "b.dbl"));
}

// A source that does not exist gives message 271 alone.
TEST_F(FavouriteFolderTest, MovingAFileThatIsGoneReports271) {
  folder.MoveFavourites({root.slash() + "absent.dbl"}, root.slash() + "dest/");
  EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(271)});
}

TEST_F(FavouriteFolderTest, SavingTellsWhenNotesWereCutOrTheWriteFailed) {
  // 40000 characters of notes still save, with warning 9040, and only 32767 are kept. A missing
  // parent folder makes the save fail with the path between 253 and 254.
  EXPECT_TRUE(folder.SaveFavourite(root.slash() + "long.dbl", {3, 1, std::string(40000, 'x')}));
  EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(9040)});
  EXPECT_EQ(common::ReadFavouriteFile(root.path() / "long.dbl").Notes.size(), 32767u);
  prompt.shown.clear();
  const std::string nowhere = root.slash() + "absent/x.dbl";
  EXPECT_FALSE(folder.SaveFavourite(nowhere, {3, 1, ""}));
  EXPECT_EQ(prompt.shown, std::vector<std::string>{Res(253) + nowhere + Res(254)});
}

}  // namespace
}  // namespace favourites
