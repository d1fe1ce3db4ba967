/*
 * Checks ReadPoemSources, which turns a folder of text files into poem lines. Each file's name
 * gives the style, and each '<stanza>.<line> text' line gives a place and its text, while '#'
 * lines and blank lines are passed over. Faults surface as SourceError naming the file, and the
 * output of WritePoemFile must read back through activities::ReadPoemFile. The last test runs
 * MakePoem over the sample poem file for every style.
 */
#include "datatool/poemsource.h"

#include <gtest/gtest.h>

#include "activities/poemgenerator.h"
#include "common/cp1252.h"
#include "datatool/sourcedocument.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

std::string TwelvePlaces(const std::string& extra = "") {
  // The comment line and the blank line must be passed over, leaving one line for each of the
  // twelve places.
  std::string text = "# comment\n\n";
  for (int stanza = 1; stanza <= 3; ++stanza)
    for (int line = 1; line <= 4; ++line) text += std::to_string(stanza) + "." + std::to_string(line) + " Vers\n";
  return text + extra;
}

TEST(PoemSource, StylesComeFromFileNamesAndLinesFromTheirPlaces) {
  testsupport::TempFolder folder;
  testsupport::WriteFile(folder.path() / "Sachlich.txt", TwelvePlaces("2.3   Im www grüßt zzz  \n"));
  // Only Sachlich.txt yields lines; notes.md is passed over without a fault, unlike a .txt file
  // that names no style.
  testsupport::WriteFile(folder.path() / "notes.md", "not a style");
  const auto lines = ReadPoemSources(folder.path());
  // Twelve lines come from TwelvePlaces and one from the extra line for place 2.3.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.back().stanza, 2);
  EXPECT_EQ(lines.back().line, 3);
  EXPECT_EQ(lines.back().style, 3);
  // Spaces after the place and at the end of the line are trimmed, and the text is held in cp1252,
  // one byte per letter.
  EXPECT_EQ(lines.back().text, "Im www gr\xfc\xdft zzz");
  WritePoemFile(lines, folder.path() / "out.gdg");
  const auto read = activities::ReadPoemFile((folder.path() / "out.gdg").string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), 13u);
}

TEST(PoemSource, FaultsNameTheirFile) {
  const struct {
    const char* file;
    std::string text;
  } cases[] = {
      {"lustig.txt", TwelvePlaces()},                      // no such style
      {"zynisch.txt", TwelvePlaces("4.1 Vers\n")},         // no fourth stanza
      {"zynisch.txt", TwelvePlaces("1.5 Vers\n")},         // no fifth line
      {"zynisch.txt", TwelvePlaces("1,1 Vers\n")},
      {"zynisch.txt", TwelvePlaces("1.1\n")},
      {"zynisch.txt", TwelvePlaces("1.1 " + std::string(300, 'a') + "\n")},
      {"zynisch.txt", TwelvePlaces("1.1 \xe2\x82\xac\xe2\x86\x92\n")},  // an arrow has no cp1252 code
      {"zynisch.txt", "1.1 nur eine Zeile\n"},                         // places left empty
  };
  for (const auto& c : cases) {
    // Each case gets a folder of its own, so only one file is read each time.
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder.path() / c.file, c.text);
    try {
      ReadPoemSources(folder.path());
      // Reached only when the source was accepted.
      ADD_FAILURE() << c.text;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
  }
}

// The sample's poem file offers every style a poem, and every line of it
// takes the words chosen: at least one line per stanza names each kind.
TEST(SamplePoems, EveryStyleMakesAPoemWithEveryWord) {
  const auto lines = activities::ReadPoemFile(std::string(SAMPLE_OUT) + "/data/varelo99.gdg");
  ASSERT_TRUE(lines.has_value());
  const activities::PoemWords words{"Anne", "grauen", "windiger", "Herbst"};
  for (const char* style : {"romantisch", "melancholisch", "zynisch", "sachlich"}) {
    // 0.0 takes the first candidate of each place and 0.99 the last, as long as a place offers at
    // most 100.
    for (double r : {0.0, 0.99}) {
      const std::string poem = activities::MakePoem(lines, words, style, [r] { return r; });
      // Used only to make failure messages readable.
      const std::string utf8 = common::Cp1252ToUtf8(poem);
      EXPECT_NE(poem, activities::kTooFewLines) << style;
      for (const std::string& word : {words.name, words.colour, words.weather, words.season})
        EXPECT_NE(poem.find(word), std::string::npos) << style << " " << r << " " << word << "\n" << utf8;
      for (const char* placeholder : {"xxx", "www", "yyy", "zzz"})
        EXPECT_EQ(poem.find(placeholder), std::string::npos) << style << "\n" << utf8;
    }
  }
}

}  // namespace
}  // namespace datatool
