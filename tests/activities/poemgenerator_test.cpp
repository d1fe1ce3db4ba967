/*
 * Checks how MakePoem builds a poem of three stanzas of four lines from lines tagged with a place
 * and a style. It also checks how style words and the placeholders xxx, www, yyy and zzz are read,
 * and how poem records are encoded, parsed and read from a file. OneLinePerPlace fills each of the
 * twelve places once. Zero makes every pick take the first candidate, so most expected poems can
 * be written out in full.
 */
#include "activities/poemgenerator.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace activities {
namespace {

// One line per place of the poem for `style`; line text names its place.
std::vector<PoemLine> OneLinePerPlace(int style, const std::string& extra = "") {
  std::vector<PoemLine> lines;
  for (int stanza = 1; stanza <= 3; ++stanza)
    for (int line = 1; line <= 4; ++line)
      lines.push_back({stanza, line, "  L" + std::to_string(stanza) + std::to_string(line) + extra + "   ", style});
  return lines;
}

// A random source of 0 takes the first line offered for each place.
double Zero() { return 0.0; }

TEST(PoemGenerator, OneLinePerPlaceGivesThatPoemInOrderWithBlankLinesAfterStanzas) {
  // Each line ends in CR LF, and every stanza, the last one too, is followed by one empty line;
  // the spaces that OneLinePerPlace put around the text are gone.
  const std::string poem = MakePoem(OneLinePerPlace(3), {}, "SACHLICH", Zero);
  EXPECT_EQ(poem,
            "L11\r\nL12\r\nL13\r\nL14\r\n\r\n"
            "L21\r\nL22\r\nL23\r\nL24\r\n\r\n"
            "L31\r\nL32\r\nL33\r\nL34\r\n\r\n");
}

TEST(PoemGenerator, StyleWordsAreReadWithoutRegardToCase) {
  const struct {
    const char* word;
    int style;
  } cases[] = {{"romantisch", 0}, {"MELANCHOLISCH", 1}, {"Zynisch", 2}, {"sachlich", 3}, {"lustig", 0}, {"", 0}};
  // A word that names no style, and the empty word, falls back to style 0, the same as romantisch.
  for (const auto& c : cases) EXPECT_EQ(PoemStyle(c.word), c.style) << c.word;
}

TEST(PoemGenerator, PlaceWithoutLineOfTheStyleGivesTheMessage) {
  auto lines = OneLinePerPlace(1);
  lines.erase(lines.begin() + 7);                     // stanza 2 line 4
  lines.push_back({2, 4, "another style", 0});        // does not fill the place
  lines.push_back({4, 4, "stanza out of range", 1});  // never used
  lines.push_back({2, 0, "line out of range", 1});
  // A line fills a place only when its stanza, line and style all match, so none of the added
  // lines fills place 2.4.
  EXPECT_EQ(MakePoem(lines, {}, "melancholisch", Zero), kTooFewLines);
  // An empty list is too few lines, while no list at all, as a failed read gives, yields
  // kPoemFault instead.
  EXPECT_EQ(MakePoem(std::vector<PoemLine>{}, {}, "romantisch", Zero), kTooFewLines);
  EXPECT_EQ(MakePoem(std::nullopt, {}, "romantisch", Zero), kPoemFault);
}

TEST(PoemGenerator, RandomNumberPicksTheLineOfEachPlace) {
  auto lines = OneLinePerPlace(0, "a");
  const auto second = OneLinePerPlace(0, "b");
  // Each place now has two candidates, with the 'a' line listed before the 'b' line.
  lines.insert(lines.end(), second.begin(), second.end());
  // The pick is the random number times the candidate count, rounded down: 0.49 × 2 = 0.98 gives
  // index 0, and 0.5 × 2 = 1 gives index 1.
  EXPECT_EQ(MakePoem(lines, {}, "romantisch", [] { return 0.49; }).substr(0, 5), "L11a\r");
  EXPECT_EQ(MakePoem(lines, {}, "romantisch", [] { return 0.5; }).substr(0, 5), "L11b\r");
  // A source that steps out of [0, 1) takes the first line, never one past the list.
  EXPECT_EQ(MakePoem(lines, {}, "romantisch", [] { return 1.0; }).substr(0, 5), "L11a\r");
}

TEST(PoemGenerator, PlaceholdersInAnyCaseTakeTheirWords) {
  // Going by the cases, zzz takes the name, yyy the colour, xxx the weather and www the season.
  const PoemWords words{"Anne", "blauen", "sonniger", "Winter"};
  const struct {
    const char* line;
    const char* expected;
  } cases[] = {
      {"Ein xxx Tag im www", "Ein sonniger Tag im Winter"},
      {"deine yyy Augen, zzz!", "deine blauen Augen, Anne!"},
      {"XxX wWw YyY ZzZ", "sonniger Winter blauen Anne"},
      {"xxxx", "sonnigerx"},
      {"xx x", "xx x"},
  };
  // Matching runs left to right in threes: 'xxxx' replaces its first three letters and keeps the
  // fourth, and 'xx x' holds no run of three.
  for (const auto& c : cases) EXPECT_EQ(ReplacePlaceholders(c.line, words), c.expected) << c.line;
}

TEST(PoemGenerator, WordsAreNotReplacedAgain) {
  // The name itself holds zzz, yet the result shows that an inserted word is not scanned again.
  EXPECT_EQ(ReplacePlaceholders("O zzz", {"Mazzzo", "", "", ""}), "O Mazzzo");
  // Empty words leave their places empty.
  EXPECT_EQ(ReplacePlaceholders("[xxx|www|yyy|zzz]", {}), "[|||]");
}

TEST(PoemGenerator, WordsOfThePoemReachEveryLine) {
  auto lines = OneLinePerPlace(3, " zzz");
  // The first line 'L11 zzz' becomes 'L11 Anne' and is followed by CR LF and the next line.
  EXPECT_EQ(MakePoem(lines, {"Anne", "", "", ""}, "sachlich", Zero).substr(0, 11), "L11 Anne\r\nL");
}

TEST(PoemFile, RecordsRoundTripAndAShortTailIsNoRecord) {
  const PoemLine line{2, 3, "Im www denk ich an zzz", 1};
  const std::string record = EncodePoemRecord(line);
  ASSERT_EQ(record.size(), kPoemRecordSize);
  // Byte 0 holds the stanza, byte 1 the line, bytes 2 to 256 the text and byte 257 the style.
  EXPECT_EQ(record[0], 2);
  EXPECT_EQ(record[1], 3);
  EXPECT_EQ(record[257], 1);
  // The 100 bytes after the two records are fewer than a record, so they are dropped.
  const auto lines = ParsePoemRecords(record + record + std::string(100, 'x'));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].stanza, 2);
  EXPECT_EQ(lines[1].line, 3);
  EXPECT_EQ(lines[1].style, 1);
  // Text comes back padded with spaces to kPoemTextSize.
  EXPECT_EQ(lines[1].text, line.text + std::string(kPoemTextSize - line.text.size(), ' '));
  // Longer text is cut to 255 bytes when it is encoded.
  EXPECT_EQ(ParsePoemRecords(EncodePoemRecord({1, 1, std::string(400, 'a'), 0}))[0].text, std::string(255, 'a'));
}

TEST(PoemFile, MissingFileHasNoRecordsAndAnUnreadableOneIsAFault) {
  testsupport::TempFolder folder;
  // A file that does not exist reads as an empty list, not as a fault.
  const auto missing = ReadPoemFile(folder.slash() + "varelo99.gdg");
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->empty());
  EXPECT_FALSE(ReadPoemFile(folder.path().string()).has_value());  // a folder, not a file
  testsupport::WriteFile(folder.path() / "p.gdg", EncodePoemRecord({1, 4, "x", 3}));
  const auto read = ReadPoemFile(folder.slash() + "p.gdg");
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].line, 4);
}

}  // namespace
}  // namespace activities
