/*
 * Tests the favourite file layout. It is a 10-byte magic, a 4-byte little-endian Ident, one
 * DocType byte, a 2-byte little-endian notes length at offset 15, then the notes: 17 bytes before
 * the notes. ParseFavourite accepts the magic in either case, ignores bytes after the notes and
 * takes only the notes bytes that exist. It gives Ident -1 for a foreign magic, a short fixed part
 * or an unreadable file. Writing replaces longer old content completely, and names with characters
 * unfit for file names are refused.
 */
#include "common/favouritefile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "support/tempfolder.h"

namespace common {
namespace {

using namespace std::string_literals;

// Magic, Ident 0x01020304, DocType 6, no notes.
const std::string kBare = "[KORMAGIC]\x04\x03\x02\x01\x06\x00\x00"s;

TEST(FavouriteFile, WritesTheLayoutByteForByte) {
  // Worked: -2 is FE FF FF FF, 200 is the byte C8, and the length 0E 00 is 14. That counts \r\n as
  // two bytes and each accented letter as one code-page byte.
  const FavouriteRecord record{-2, 200, "Notes\r\nici \xE9t\xE9"};
  EXPECT_EQ(FavouriteBytes(record), "[KORMAGIC]\xFE\xFF\xFF\xFF\xC8\x0E\x00Notes\r\nici \xE9t\xE9"s);
  EXPECT_EQ(FavouriteBytes({0x01020304, 6, ""}), kBare);
}

TEST(FavouriteFile, ReadsWhatTheFormatAllows) {
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t ident;
    std::string notes;
  };
  // A length past the end of the file gives just the bytes that remain, here the five of "court".
  const Case cases[] = {
      {"17 bytes, no notes", kBare, 0x01020304, ""},
      {"magic in lower case", "[kormagic]" + kBare.substr(10), 0x01020304, ""},
      {"bytes after the notes", "[KORMAGIC]\x07\x00\x00\x00\x01\x02\x00" "okRESTE"s, 7, "ok"},
      {"notes longer than the file", "[KORMAGIC]\x07\x00\x00\x00\x01\xFF\xFF" "court"s, 7, "court"},
      {"foreign magic", "[KORMAGIX]" + kBare.substr(10), -1, ""},
      {"shorter than the fixed part", kBare.substr(0, 16), -1, ""},
      {"empty", "", -1, ""},
  };
  for (const Case& c : cases) {
    const FavouriteRecord record = ParseFavourite(c.bytes);
    EXPECT_EQ(record.Ident, c.ident) << c.what;
    EXPECT_EQ(record.Notes, c.notes) << c.what;
  }
  EXPECT_EQ(ParseFavourite(kBare).DocType, 6);
}

TEST(FavouriteFile, CutsNotesAtWhatASigned16BitLengthHolds) {
  const std::string notes(70000, 'n');
  const std::string bytes = FavouriteBytes({5, 1, notes});
  // 70000 notes are cut to 32767, the largest positive signed 16-bit value, written as FF 7F at
  // offset 15.
  ASSERT_EQ(bytes.size(), kFavouriteHeaderSize + 32767);
  EXPECT_EQ(bytes.substr(15, 2), "\xFF\x7F"s);
  EXPECT_EQ(ParseFavourite(bytes).Notes, notes.substr(0, 32767));
}

TEST(FavouriteFile, RoundTripsThroughDiskWithoutWorldWrite) {
  testsupport::TempFolder folder;
  const auto path = folder.path() / "Paris.dbl";
  testsupport::WriteFile(path, "ancien contenu beaucoup plus long que le nouveau favori, à remplacer entièrement");
  // With umask 0 the file still comes out 0664, so the writer itself withholds write access from
  // others.
  const mode_t mask = ::umask(0);
  WriteFavouriteFile(path, {42, 1, "Mes notes"});
  ::umask(mask);
  const FavouriteRecord back = ReadFavouriteFile(path);
  EXPECT_EQ(back.Ident, 42);
  EXPECT_EQ(back.DocType, 1);
  EXPECT_EQ(back.Notes, "Mes notes");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0664));
  // A missing file and a folder both read as Ident -1 rather than throwing.
  EXPECT_EQ(ReadFavouriteFile(folder.path() / "absent.dbl").Ident, -1);
  EXPECT_EQ(ReadFavouriteFile(folder.path()).Ident, -1);
}

TEST(FavouriteFile, RefusesNamesWithForbiddenCharacters) {
  // Path separators, < > | * ? :, and double quotes are refused. An empty name, .. and leading
  // blanks are accepted.
  for (const char* bad : {"a/b", "a\\b", "<", ">", "a|b", "*", "?", "c:", "\"x\""})
    EXPECT_FALSE(IsValidFavouriteName(bad)) << bad;
  for (const char* good : {"", "Paris", "L'été 1999", "..", "  espace"}) EXPECT_TRUE(IsValidFavouriteName(good)) << good;
}

}  // namespace
}  // namespace common
