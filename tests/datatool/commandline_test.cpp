// The data tool as a user runs it: arguments in, text and exit status out.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/tempfolder.h"

namespace {

using Result = testsupport::CommandResult;

// `errors` says where the tool's standard error goes.
Result RunTool(const std::string& arguments, const char* errors = "2>&1") {
  // The errors text is appended as a shell redirection. "2>&1" merges standard error into the
  // captured output, "2>/dev/null" drops it, and "2>&1 >/dev/null" captures only the errors.
  return testsupport::RunCommand(std::string(DATATOOL) + " " + arguments + " " + errors);
}

const std::string kData = std::string(SAMPLE_OUT) + "/data";

TEST(DataToolShow, PrintsTheStartDocument) {
  // Ident 60019 is the sample's start document.
  const Result r = RunTool("show " + kData + " --ident 60019");
  ASSERT_EQ(r.status, 0) << r.out;
  // rfind with position 0 tests that the output starts with these three lines in this order. The
  // other fields need only appear somewhere.
  EXPECT_EQ(r.out.rfind("Title: Bienvenue\nIdent: 60019\nDocType: 7\n", 0), 0u) << r.out;
  for (const char* field : {"\nPrevIdent: ", "\nNextIdent: ", "\nPosition: ", "\nMediaName: ", "\nSource: ", "\nBody:\n"})
    EXPECT_NE(r.out.find(field), std::string::npos) << field;
}

TEST(DataToolShow, ByPositionGivesTheSameRecord) {
  const Result byIdent = RunTool("show " + kData + " --ident 60019");
  // Takes what follows "Position: " (10 characters) up to the end of the line, then asks for that
  // position; the whole output must match.
  const auto at = byIdent.out.find("Position: ") + 10;
  const std::string position = byIdent.out.substr(at, byIdent.out.find('\n', at) - at);
  EXPECT_EQ(RunTool("show " + kData + " --position " + position).out, byIdent.out);
}

TEST(DataToolShow, UnreadableRecordsExitOneWithAMessage) {
  // Unreadable idents and positions exit 1 with a message prefixed by the data name. A malformed
  // number or an unknown command only needs a non-zero status.
  for (const char* args : {" --ident 999999", " --ident 17", " --position 0", " --position 2000000000"}) {
    const Result r = RunTool("show " + kData + args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_EQ(r.out.rfind("varelo99-data : ", 0), 0u) << r.out;
  }
  EXPECT_EQ(RunTool("show /nonexistent --ident 1").status, 1);
  EXPECT_NE(RunTool("show " + kData + " --ident 12abc").status, 0);
  EXPECT_NE(RunTool("frobnicate").status, 0);
}

TEST(DataToolKeyword, FindsTheFirstKeywordOfAPrefix) {
  const Result found = RunTool("keyword " + kData + " par");
  ASSERT_EQ(found.status, 0) << found.out;
  // A hit is one line with the keyword between tabs, three tabs in all. Matching is by prefix
  // regardless of case, and the accented prefix below is passed as UTF-8.
  EXPECT_NE(found.out.find("\tParis\t"), std::string::npos) << found.out;
  EXPECT_EQ(std::count(found.out.begin(), found.out.end(), '\t'), 3);
  EXPECT_NE(RunTool("keyword " + kData + " \"r\xc3\xa9vol\"").out.find("R\xc3\xa9volution"), std::string::npos);
  EXPECT_EQ(RunTool("keyword " + kData + " qqq").status, 1);
  EXPECT_EQ(RunTool("keyword " + kData + " par --media 2").status, 1);  // no picture begins so
  // --theme without a value is an argument error.
  EXPECT_NE(RunTool("keyword " + kData + " par --theme").status, 0);
}

// Splits on '\n'. A trailing newline adds no empty last line, but an empty line inside the text is
// kept: "a\n\nb" gives "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST(DataToolSearch, AllWordsAndAnyWord) {
  // Standard error is dropped so only result lines are captured.
  const Result all = RunTool("search " + kData + " \"grotte, Lascaux\"", "2>/dev/null");
  ASSERT_EQ(all.status, 0) << all.out;
  const auto allLines = Lines(all.out);
  // The keyword's record, wherever the sample's other titles put it.
  const Result lookup = RunTool("keyword " + kData + " Lascaux", "2>/dev/null");
  // The keyword tool's first column is the record, matched against the search's record-tab-keyword
  // lines.
  const std::string record = lookup.out.substr(0, lookup.out.find('\t'));
  EXPECT_NE(std::find(allLines.begin(), allLines.end(), record + "\tLascaux"), allLines.end()) << all.out;
  // The prehistory overview names the cave but has no word "grotte".
  EXPECT_EQ(all.out.find("\tPr\xc3\xa9histoire\n"), std::string::npos) << all.out;

  const Result any = RunTool("search " + kData + " \"grotte, Lascaux\" --or", "2>/dev/null");
  ASSERT_EQ(any.status, 0) << any.out;
  const auto anyLines = Lines(any.out);
  // The any-word result is a superset of the all-words result.
  for (const auto& line : allLines) EXPECT_NE(std::find(anyLines.begin(), anyLines.end(), line), anyLines.end());
  EXPECT_NE(any.out.find("\tPr\xc3\xa9histoire\n"), std::string::npos) << any.out;

  // Sorted by keyword, each record once.
  const Result wide = RunTool("search " + kData + " \"r\xc3\xa9volution, bastille, nucl\xc3\xa9" "aire\" --or", "2>/dev/null");
  std::vector<std::string> records, sorted;
  for (const auto& line : Lines(wide.out)) records.push_back(line.substr(0, line.find('\t')));
  std::sort(records.begin(), records.end());
  EXPECT_GT(records.size(), 10u);
  // After sorting the record columns, adjacent_find finding nothing means no record appears twice.
  EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end()) << wide.out;
  const auto lines = Lines(wide.out);
  // Returns the first line ending with the keyword; comparing iterators compares places in the
  // output.
  const auto at = [&](const char* keyword) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(keyword); });
  };
  // In UTF-8 byte order "Chemin" would come before "Château", so this pair shows the accented
  // letter sorting with its base letter.
  EXPECT_LT(at("\tCh\xc3\xa2teau de Versailles"), at("\tChemin de fer"));
  EXPECT_LT(at("\tHugo, Victor"), at("\t\xc3\x8ele-de-France"));
}

TEST(DataToolSearch, MessagesGoToStandardErrorWithExitTwo) {
  // The redirection keeps only standard error. A one-letter word gives message 214; an unknown
  // word gives 210 and then 215.
  const Result shortWord = RunTool("search " + kData + " \"a, volcan\"", "2>&1 >/dev/null");
  EXPECT_EQ(shortWord.status, 2);
  EXPECT_EQ(shortWord.out.rfind("message 214: Les crit\xc3\xa8res de recherche", 0), 0u) << shortWord.out;
  const Result unknown = RunTool("search " + kData + " \"volcan, xyzzy\"", "2>&1 >/dev/null");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out.rfind("message 210: ", 0), 0u) << unknown.out;
  EXPECT_NE(unknown.out.find("\nmessage 215: "), std::string::npos) << unknown.out;
  // The theme narrows the search; a picture filter leaves no article.
  const Result history = RunTool("search " + kData + " \"r\xc3\xa9volution, bastille\" --theme 2", "2>/dev/null");
  // Theme 2 narrows the search but still finds articles, while media 2 leaves none and exits 2.
  EXPECT_EQ(history.status, 0);
  EXPECT_EQ(RunTool("search " + kData + " \"r\xc3\xa9volution\" --media 2", "2>/dev/null").status, 2);
  EXPECT_NE(RunTool("search " + kData + " volcan --theme").status, 0);
}

TEST(DataToolBuild, IsDeterministic) {
  testsupport::TempFolder a("a"), b("b");
  // SAMPLE_SOURCES is joined as an adjacent string literal, so it must expand to one.
  ASSERT_EQ(RunTool("build " SAMPLE_SOURCES " " + a.path().string()).status, 0);
  ASSERT_EQ(RunTool("build " SAMPLE_SOURCES " " + b.path().string()).status, 0);
  // Two builds of the same sources into different folders must give byte-identical files.
  for (const char* file : {"data/varelo99.qdb", "data/varelo99.iqv", "data/varelo99.lut", "data/varelo99.qix",
                           "data/varelo99.ftr",
                           "data/varelo99.out", "cd1/media/bmp/back800.bmp"})
    EXPECT_EQ(testsupport::ReadFile(a.path() / file), testsupport::ReadFile(b.path() / file)) << file;
}

TEST(DataToolSynth, WritesAReadableEncyclopedia) {
  testsupport::TempFolder out("synth");
  ASSERT_EQ(RunTool("synth 500 " + out.path().string()).status, 0);
  // The synth tool's ident 500 must be readable through show.
  const Result r = RunTool("show " + out.path().string() + "/data --ident 500");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Ident: 500\n"), std::string::npos);
}

}  // namespace

// The bytes after the ten-byte tag 13 EA 00 00 give ident 59923 read little-endian. 01 is the
// type, and 0C 00 is 12, the length of the notes. Ten, four, one and two bytes make the 17-byte
// header. Anything past the 12 notes bytes is ignored, and CRLF prints as a newline with the
// single-byte letter shown as UTF-8.
TEST(DataToolFavourite, PrintsTheFieldsOfAFavouriteFile) {
  testsupport::TempFolder folder;
  const auto file = folder.path() / "Été.dbl";
  using namespace std::string_literals;
  testsupport::WriteFile(file, "[kormagic]\x13\xEA\x00\x00\x01\x0C\x00" "Ligne \xE9\r\nfinTRAILING"s);
  // Single quotes keep the accented name as one shell argument.
  const Result r = RunTool("favourite '" + file.string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "Ident: 59923\nDocType: 1\nNotes:\nLigne é\nfin");
  testsupport::WriteFile(file, "pas un favori du tout");
  const Result foreign = RunTool("favourite '" + file.string() + "'");
  EXPECT_EQ(foreign.status, 1);
  // A file without the tag exits 1 with a message.
  EXPECT_NE(foreign.out.find("n'est pas un favori"), std::string::npos) << foreign.out;
}
