/*
 * Tests the help file text format and its reader and writer. A first line holds a marker, a
 * version and a topic count. Each topic is a line with number, body length in bytes and title,
 * followed by the body and a newline. FormatHelpFile refuses what ParseHelpFile would refuse.
 * ParseHelpFile returns topics in rising number order and throws HelpFileError with a French
 * message that says where reading stopped. ReadHelpFile and WriteHelpFile do the same through a
 * file, with the path leading any error message.
 */
#include "common/helpfile.h"

#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace common {
namespace {

// Out of order on purpose, with bodies that look like headers and a title with accents.
const std::vector<HelpTopic> kTopics = {
    {201, "Les articles", "<p>Voir <a href=\"topic:1\">le sommaire</a>.</p>\n2 5 faux\n"},
    {1, "Sommaire de l'aide – été", "<ul><li>é € 😀</li></ul>"},
    {2, "Vide", ""},
};

// The three topics in rising number order, the order ParseHelpFile returns.
std::vector<HelpTopic> Sorted() { return {kTopics[1], kTopics[2], kTopics[0]}; }

// Passes only when parsing throws HelpFileError with the expected fragment anywhere in its
// message.
void ExpectRefused(const std::string& bytes, const std::string& expected) {
  try {
    ParseHelpFile(bytes);
    ADD_FAILURE() << "accepted: " << bytes;
  } catch (const HelpFileError& e) {
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
  }
}

TEST(HelpFile, RoundTripSortsByNumber) {
  // The unsorted input comes back sorted because the writer orders topics by number, which the
  // parser requires. The body line "2 5 faux" is not mistaken for a header because each body is
  // read by its stated length.
  EXPECT_EQ(ParseHelpFile(FormatHelpFile(kTopics)), Sorted());
  testsupport::TempFolder folder("help");
  WriteHelpFile(folder.path() / "varelo99.hlp", kTopics);
  EXPECT_EQ(ReadHelpFile(folder.path() / "varelo99.hlp"), Sorted());
  EXPECT_EQ(ParseHelpFile(FormatHelpFile({})), std::vector<HelpTopic>{});
}

TEST(HelpFile, FindsTopicsByNumber) {
  const auto topics = Sorted();
  // Numbers just below and above a present one, 200 and 202 around 201, both give null.
  ASSERT_NE(FindHelpTopic(topics, 201), nullptr);
  EXPECT_EQ(FindHelpTopic(topics, 201)->title, "Les articles");
  EXPECT_EQ(FindHelpTopic(topics, 200), nullptr);
  EXPECT_EQ(FindHelpTopic(topics, 202), nullptr);
}

TEST(HelpFile, WriterRefusesWhatTheReaderWouldRefuse) {
  // Refused: numbers 0 and 100000, a repeated number, an empty or two-line title, and a title or
  // body that is not valid UTF-8.
  const std::vector<std::vector<HelpTopic>> cases = {
      {{0, "Zéro", ""}},
      {{100000, "Trop grand", ""}},
      {{5, "Un", ""}, {5, "Deux", ""}},
      {{5, "", "<p>x</p>"}},
      {{5, "Deux\nlignes", ""}},
      {{5, "Octet \xff", ""}},
      {{5, "Corps", "\xc3"}},
  };
  for (const auto& topics : cases) EXPECT_THROW(FormatHelpFile(topics), HelpFileError) << topics[0].title;
}

TEST(HelpFile, MalformedFilesGiveAClearMessage) {
  // A length too large to read is reported as unreadable, not as a short file. Topics must appear
  // in strictly rising order, so 2 then 1 is refused. Anything after the last topic is refused.
  const struct { std::string bytes; const char* expected; } cases[] = {
      {"", "première ligne : fin de fichier inattendue"},
      {"GIF89a\n", "ce n'est pas un fichier d'aide"},
      {"VARELO99-AIDE 2 1\n", "ce n'est pas un fichier d'aide"},
      {"VARELO99-AIDE 1 -1\n", "nombre de sujets illisible"},
      {"VARELO99-AIDE 1 1\n", "sujet n° 1 du fichier : fin de fichier inattendue"},
      {"VARELO99-AIDE 1 1\n1 3\n", "en-tête incomplet"},
      {"VARELO99-AIDE 1 1\nun 3 Titre\nabc\n", "numéro ou longueur illisible"},
      {"VARELO99-AIDE 1 1\n1 99999999999 Titre\nabc\n", "numéro ou longueur illisible"},
      {"VARELO99-AIDE 1 1\n1 9 Titre\nabc\n", "fin de fichier inattendue"},
      {"VARELO99-AIDE 1 1\n1 2 Titre\nabc\n", "sujet 1 : longueur fausse"},
      {"VARELO99-AIDE 1 1\n1 3 \nabc\n", "titre"},
      {"VARELO99-AIDE 1 1\n1 3 Titre\na\xe9" "c\n", "non UTF-8"},
      {"VARELO99-AIDE 1 2\n2 0 B\n\n1 0 A\n\n", "sujet 1 : numéro répété ou hors d'ordre"},
      {"VARELO99-AIDE 1 1\n1 0 A\n\nencore", "données en trop"},
  };
  for (const auto& c : cases) ExpectRefused(c.bytes, c.expected);
}

TEST(HelpFile, EveryTruncationOrBrokenByteIsCaught) {
  // Every proper prefix of a valid file, and every file with one byte replaced by 0xFF, must be
  // refused. 0xFF never occurs in valid UTF-8, so even a change inside a body is caught.
  const std::string bytes = FormatHelpFile(kTopics);
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_THROW(ParseHelpFile(bytes.substr(0, size)), HelpFileError) << size;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string broken = bytes;
    broken[at] = '\xff';
    EXPECT_THROW(ParseHelpFile(broken), HelpFileError) << at;
  }
}

TEST(HelpFile, UnreadableFilesNameThePath) {
  testsupport::TempFolder folder("help");
  // The header promises three topics and the file ends there.
  testsupport::WriteFile(folder.path() / "bad.hlp", "VARELO99-AIDE 1 3\n");
  for (const char* name : {"absent.hlp", "bad.hlp"}) {
    try {
      ReadHelpFile(folder.path() / name);
      ADD_FAILURE() << name;
    } catch (const HelpFileError& e) {
      // The message must start with the full path followed by " : ", both for a missing file and
      // for a malformed one.
      EXPECT_EQ(std::string(e.what()).rfind((folder.path() / name).string() + " : ", 0), 0u) << e.what();
    }
  }
}

TEST(HelpFile, Utf8IsCheckedStrictly) {
  const struct { const char* text; bool valid; } cases[] = {
      {"Éphéméride € œ 😀", true},
      {"\xc0\x80", false},          // overlong
      {"\xed\xa0\x80", false},      // surrogate
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xe2\x82", false},          // cut short
      {"\x80", false},              // continuation without lead
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace common
