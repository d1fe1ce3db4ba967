/*
 * Tests turning help source files into topics. Each file has a header of Topic and Title fields
 * ended by a blank line, then an HTML body whose topic: links are collected with their line
 * numbers. Parsing faults name the file and line. CheckHelpSources orders topics by number and
 * rejects duplicate numbers, links to absent topics and missing required topics. BuildHelpFile
 * reads a folder, writes nothing when the check fails, and rebuilding the sample's help must give
 * the bytes of the file beside the tool.
 */
#include "datatool/helpbuilder.h"

#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

// A default file name lets expected messages include it.
HelpSource Parse(const std::string& text, const char* file = "100-theme.txt") {
  return ParseHelpSource(text, file);
}

// Passes only if the action throws SourceError with the expected text in its message. Returning
// normally is a failure, and any other exception leaves the test.
template <typename F>
void ExpectSourceError(F action, const std::string& expected) {
  try {
    action();
    ADD_FAILURE() << "accepted, expected: " << expected;
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
  }
}

TEST(HelpBuilder, SourceBecomesATopicWithItsLinks) {
  // The title is trimmed on both sides, CRLF in the body becomes '\n', and trailing blank lines
  // are dropped. Links are found with an upper-case A HREF as well.
  const auto s = Parse("Topic: 100\r\nTitle:  L'onglet Thème \r\n\r\n<p>Voir <a href=\"topic:2\">l'aide</a>\r\n"
                       "et <A HREF=\"topic:201\">les articles</a>.</p>\r\n\r\n\r\n");
  EXPECT_EQ(s.topic.number, 100);
  EXPECT_EQ(s.topic.title, "L'onglet Thème");
  EXPECT_EQ(s.topic.html, "<p>Voir <a href=\"topic:2\">l'aide</a>\net <A HREF=\"topic:201\">les articles</a>.</p>");
  ASSERT_EQ(s.links.size(), 2u);
  EXPECT_EQ(s.links[0].target, 2);
  // Lines count from the file's first line: fields on 1 and 2, the blank line on 3, so the links
  // are on 4 and 5.
  EXPECT_EQ(s.links[0].line, 4);
  EXPECT_EQ(s.links[1].target, 201);
  EXPECT_EQ(s.links[1].line, 5);
}

TEST(HelpBuilder, SourceFaultsNameTheFileAndLine) {
  // 0 and 100000 are out of range while 1 and 100 pass. A header not ended by a blank line fails
  // with no line number. A link needs a quoted topic: followed only by digits, so "2O1" with a
  // letter fails.
  const struct { const char* text; const char* expected; } cases[] = {
      {"Title: T\n\n<p>x</p>", "100-theme.txt:1: champ obligatoire absent : Topic"},
      {"Topic: 100\n\n", "100-theme.txt:1: champ obligatoire absent : Title"},
      {"Topic: 10a\nTitle: T\n\n", "100-theme.txt:1: Topic"},
      {"Topic: 0\nTitle: T\n\n", "100-theme.txt:1: Topic"},
      {"Topic: 100000\nTitle: T\n\n", "100-theme.txt:1: Topic"},
      {"Topic: 1\nTitle: T\nTitle: U\n\n", "100-theme.txt:3: champ « Title » répété"},
      {"Topic: 1\nAuthor: moi\n\n", "100-theme.txt:2: champ inconnu"},
      {"Topic 1\n\n", "100-theme.txt:1: ligne d'en-tête sans"},
      {"Topic: 1\nTitle: T\n", "l'en-tête doit finir par une ligne vide"},
      {"Topic: 1\nTitle: T\n\nok\n<p>\xe9t\xe9</p>\n", "100-theme.txt:5: texte non UTF-8"},
      {"Topic: 1\nTitle: T\n\n<a href=\"http://exemple.org\">x</a>", "100-theme.txt:4: lien mal écrit"},
      {"Topic: 1\nTitle: T\n\n\n<a href=\"topic:\">x</a>", "100-theme.txt:5: lien mal écrit"},
      {"Topic: 1\nTitle: T\n\n<a href=\"topic:2O1\">x</a>", "100-theme.txt:4: lien mal écrit"},
      {"Topic: 1\nTitle: T\n\n<a href=topic:2>x</a>", "100-theme.txt:4: lien mal écrit"},
  };
  for (const auto& c : cases) ExpectSourceError([&] { Parse(c.text); }, c.expected);
}

TEST(HelpBuilder, ChecksNumbersLinksAndRequiredTopics) {
  const auto contents = Parse("Topic: 1\nTitle: Sommaire\n\n<a href=\"topic:100\">Thème</a>", "001-sommaire.txt");
  const auto theme = Parse("Topic: 100\nTitle: Thème\n\n<p>\n<a href=\"topic:1\">retour</a>", "100-theme.txt");
  const auto broken = Parse("Topic: 101\nTitle: Média\n\n\n\n<a href=\"topic:102\">Texte</a>", "101-media.txt");
  const auto twin = Parse("Topic: 100\nTitle: Autre\n\n", "100-autre.txt");

  // Topics come back sorted by number whatever the input order.
  const auto topics = CheckHelpSources({theme, contents}, {1, 100});
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].number, 1);
  EXPECT_EQ(topics[1].title, "Thème");

  ExpectSourceError([&] { CheckHelpSources({contents, theme, broken}, {}); },
                    "101-media.txt:6: le lien topic:102 vise un sujet absent");
  // The duplicate's message names both files, the later one first.
  ExpectSourceError([&] { CheckHelpSources({contents, theme, twin}, {}); },
                    "100-autre.txt: le sujet 100 est déjà pris par 100-theme.txt");
  ExpectSourceError([&] { CheckHelpSources({contents, theme}, {1, 100, 502}); },
                    "sujet d'aide obligatoire absent des sources : 502");
}

TEST(HelpBuilder, NothingIsWrittenWhenARequiredTopicIsMissing) {
  testsupport::TempFolder sources("helpsrc"), out("helpout");
  testsupport::WriteFile(sources.path() / "b.txt", "Topic: 1\nTitle: Sommaire\n\n<a href=\"topic:2\">Aide</a>\n");
  testsupport::WriteFile(sources.path() / "a.txt", "Topic: 2\nTitle: Aide\n\n<p>Lire</p>\n");
  testsupport::WriteFile(sources.path() / "notes.md", "pas un sujet");
  // The error expected is the missing required topic 100, not anything about notes.md.
  ExpectSourceError([&] { BuildHelpFile(sources.path(), out.path() / "x.hlp"); },
                    "sujet d'aide obligatoire absent des sources : 100");
  // No output file is left after the failure.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "x.hlp"));
}

// The file the build puts beside the programs answers every number they ask for.
TEST(HelpBuilder, TheBuiltHelpFileHasEveryRequiredTopic) {
  // The built help file sits in the same folder as the tool.
  const auto file = std::filesystem::path(DATATOOL).parent_path() / common::kHelpFileName;
  const auto topics = common::ReadHelpFile(file);
  for (const int number : RequiredHelpTopics()) {
    const auto* topic = common::FindHelpTopic(topics, number);
    ASSERT_NE(topic, nullptr) << number;
    EXPECT_NE(topic->html.find("<p>"), std::string::npos) << number;
  }
  testsupport::TempFolder out("help");
  BuildHelpFile(std::filesystem::path(SAMPLE_SOURCES).parent_path() / "help", out.path() / "again.hlp");
  // The help sources sit beside the sample sources; rebuilding them must reproduce the file
  // exactly.
  EXPECT_EQ(testsupport::ReadFile(out.path() / "again.hlp"), testsupport::ReadFile(file));
}

}  // namespace
}  // namespace datatool
