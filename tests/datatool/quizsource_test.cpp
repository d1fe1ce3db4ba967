// The quiz sources: a category file becomes its 126 records, the board its
// 61; faults are refused with their line, and the sample's board holds.
#include "datatool/quizsource.h"

#include <QImage>

#include <gtest/gtest.h>

#include "datatool/samplebuilder.h"
#include "datatool/sourcedocument.h"
#include "store/quizboard.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

// A level of 23 questions "LEVEL n" whose right answer is the (n % 3 + 1)-th.
std::string Level(const std::string& name) {
  // Each question line is followed by three answer lines, and only the answer at position n % 3 +
  // 1 is starred. For n = 1 that is the second answer, and for n = 3 it is the first. A blank line
  // closes each question.
  std::string text = "= " + name + "\n";
  for (int n = 1; n <= 23; ++n) {
    text += "? " + name + " " + std::to_string(n) + " ?\n";
    for (int a = 1; a <= 3; ++a) text += std::string(a == n % 3 + 1 ? "* " : "- ") + "r\xc3\xa9ponse " + std::to_string(a) + "\n";
    text += "\n";
  }
  return text;
}

// The three levels come in easy, medium, hard order, so one category holds 69 questions.
std::string Category() { return "# essai\n" + Level("facile") + Level("moyen") + Level("difficile"); }

// The text with its first occurrence of `from` replaced.
std::string With(std::string text, const std::string& from, const std::string& to) {
  // `from` must occur in `text`: otherwise find gives npos and std::string::replace throws
  // std::out_of_range.
  return text.replace(text.find(from), from.size(), to);
}

TEST(QuizSource, LevelsFillTheirGroupsEasyFirstAndLeaveTheRestBlank) {
  // 126 records are three groups of 42, one per level: easy 0–41, medium 42–83, hard 84–125. Each
  // level fills the first 23 slots of its group.
  const auto records = ParseQuizCategory(Category(), "1-essai.txt");
  ASSERT_EQ(records.size(), 126u);
  EXPECT_EQ(records[0].question, "facile 1 ?");
  // `right` counts from 1, so 2 is the starred second answer, while `answers` is indexed from 0.
  EXPECT_EQ(records[0].right, 2);
  // The two-byte UTF-8 sequence of the source comes back as a single cp1252 byte.
  EXPECT_EQ(records[0].answers[2], "r\xe9ponse 3");  // cp1252
  EXPECT_EQ(records[22].question, "facile 23 ?");
  // Slots 23 to 41 are the 19 easy slots no question filled.
  EXPECT_TRUE(records[23].IsEmpty());
  EXPECT_TRUE(records[41].IsEmpty());
  EXPECT_EQ(records[42].question, "moyen 1 ?");
  EXPECT_EQ(records[84].question, "difficile 1 ?");
  // Record 106 is "difficile 23 ?", whose starred answer is 23 % 3 + 1 = 3.
  EXPECT_EQ(records[84 + 22].right, 23 % 3 + 1);
  EXPECT_TRUE(records[125].IsEmpty());
}

TEST(QuizSource, RefusesFaultyQuestionsWithTheirLine) {
  const std::string good = Category();
  struct Case { std::string text; std::string fault; };
  // Each case changes the first matching place of the good category once, and pairs the result
  // with a fragment of the expected French message. Removing "moyen 1" leaves 22 medium questions,
  // and cutting before "= difficile" drops the last level.
  const Case cases[] = {
      {With(good, "- r\xc3\xa9ponse 3\n", ""), "trois réponses"},            // a missing answer
      {With(good, "- r\xc3\xa9ponse 1\n", "* r\xc3\xa9ponse 1\n"), "deuxième bonne"},
      {With(good, "* r\xc3\xa9ponse 2\n", "- r\xc3\xa9ponse 2\n"), "aucune réponse"},
      {With(good, "- r\xc3\xa9ponse 3\n", "- r\xc3\xa9ponse 3\n- r\xc3\xa9ponse 4\n"), "plus de trois"},
      {With(good, "? facile 23 ?\n", "? \n"), "vide"},                         // an empty slot
      {With(good, "? moyen 1 ?\n- r\xc3\xa9ponse 1\n* r\xc3\xa9ponse 2\n- r\xc3\xa9ponse 3\n", ""), "22 questions"},
      {With(good, "? facile 1 ?", "? " + std::string(201, 'x')), "dépasse 200"},
      {With(good, "- r\xc3\xa9ponse 1", "- " + std::string(101, 'x')), "dépasse 100"},
      {With(good, "facile 5 ?", "\xe2\x82\xac \xe2\x9c\x93 ?"), "code 1252"},  // € is in cp1252, ✓ is not
      {With(good, "= moyen", "= difficile"), "inattendu"},
      {good.substr(0, good.find("= difficile")), "difficile"},
      {With(good, "? facile 2 ?", "facile 2 ?"), "ligne inattendue"},
      {"- r\xc3\xa9ponse\n", "sans question"},
  };
  // Every case must throw SourceError, whose text holds both the fault fragment and the file name
  // followed by a colon.
  for (const Case& c : cases) {
    try {
      ParseQuizCategory(c.text, "3-sciences.txt");
      // Reached only when the parser took the faulty text without throwing.
      ADD_FAILURE() << "accepted: " << c.fault;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("3-sciences.txt:"), std::string::npos) << e.what();
    }
  }
}

// HasQuizQuestions stays false for an empty folder and for one holding only board.txt, and turns
// true once numbered category files are present. Reading needs all eight, each exactly once.
TEST(QuizSource, EightCategoryFilesMakeTheWholeFile) {
  testsupport::TempFolder folder("quiz");
  EXPECT_FALSE(HasQuizQuestions(folder.path()));
  testsupport::WriteFile(folder.path() / "board.txt", "# not a category\n");
  EXPECT_FALSE(HasQuizQuestions(folder.path()));
  // Each file's first question is renamed "cat c" so the order of the combined records shows which
  // file came where.
  for (int c = 1; c <= 7; ++c)
    testsupport::WriteFile(folder.path() / (std::to_string(c) + "-cat.txt"), With(Category(), "facile 1 ?", "cat " + std::to_string(c)));
  EXPECT_TRUE(HasQuizQuestions(folder.path()));
  EXPECT_THROW(ReadQuizQuestions(folder.path()), SourceError);  // category 8 is missing
  testsupport::WriteFile(folder.path() / "8-divers.txt", With(Category(), "facile 1 ?", "cat 8"));
  const auto records = ReadQuizQuestions(folder.path());
  // 8 files × 126 records = 1008.
  ASSERT_EQ(records.size(), 1008u);
  EXPECT_EQ(records[0].question, "cat 1");
  // Category 8 starts at 7 × 126 = 882.
  EXPECT_EQ(records[7 * 126].question, "cat 8");
  testsupport::WriteFile(folder.path() / "8-autre.txt", Category());
  EXPECT_THROW(ReadQuizQuestions(folder.path()), SourceError);
}

// Cell c gets category c % 8 + 1 and level 2, and its only neighbour is c % 59 + 1. The 59 cells
// therefore form one ring, 1 → 2 → … → 59 → 1. Records 60 and 61 are the two buttons.
std::string Board() {
  std::string text;
  for (int c = 1; c <= 59; ++c)
    text += "case " + std::to_string(c) + ": 10 20 30 30 " + std::to_string(c % 8 + 1) + " 2 > " +
            std::to_string(c % 59 + 1) + "\n";
  return text + "titre: 500 60 100 40\npasser: 500 180 100 40\n";
}

TEST(QuizSource, BoardSourceGivesEveryRecord) {
  const auto board = ParseQuizBoardSource(Board(), "board.txt");
  // For cell 1, the category is 1 % 8 + 1 = 2, and neighbours has five slots with 0 in the unused
  // ones.
  EXPECT_EQ(board[0], (store::QuizCell{10, 20, 30, 30, 2, 2, {2, 0, 0, 0, 0}}));
  // Cell 59 leads back to 59 % 59 + 1 = 1.
  EXPECT_EQ(board[58].neighbours[0], 1);
  // A button record has no category, no level and no neighbours.
  EXPECT_EQ(board[59], (store::QuizCell{500, 60, 100, 40, 0, 0, {}}));
  EXPECT_EQ(board[60].y, 180);

  // Most faults edit cell 7, whose line is the first one with category 8 and neighbour 8. The last
  // three cut cell 7's level field, renumber it to 60, and drop the colon after "titre".
  const std::string faults[] = {
      With(Board(), "case 7: 10 20 30 30 8 2 > 8\n", ""),       // a cell missing
      Board() + "case 7: 1 1 2 2 1 1\n",                        // twice
      With(Board(), "> 8\n", "> 60\n"),                          // a neighbour that is a button
      With(Board(), "> 8\n", "> 7\n"),                           // itself
      With(Board(), "> 8\n", "> 2 3 4 5 6 8\n"),                 // six neighbours
      With(Board(), "8 2 > 8", "9 2 > 8"),                       // no category 9
      With(Board(), "8 2 > 8", "8 0 > 8"),                       // no level 0
      With(Board(), "case 7: 10 20 30", "case 7: 600 20 30"),    // off the picture
      With(Board(), "case 7: 10 20 30 30 8 2", "case 7: 10 20 30 30 8"),
      With(Board(), "case 7:", "case 60:"),
      With(Board(), "titre:", "titre"),
  };
  // Each faulty board must be refused with SourceError.
  for (const auto& text : faults) EXPECT_THROW(ParseQuizBoardSource(text, "board.txt"), SourceError) << text;
}

// A depth-first walk from cell 1 over the neighbour slots. `reached` is indexed by cell number, so
// slot 0 stays unused, and a 0 neighbour is an empty slot that is skipped.
TEST(SampleQuiz, BoardLeadsFromTheStartToTheGoal) {
  const auto board = ReadQuizBoardSource(std::string(SAMPLE_SOURCES) + "/quiz/board.txt");
  std::vector<bool> reached(60, false);
  std::vector<int> todo = {1};
  reached[1] = true;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    for (int n : board[cell - 1].neighbours)
      if (n && !reached[n]) {
        reached[n] = true;
        todo.push_back(n);
      }
  }
  // Every one of the 59 cells must be reachable from cell 1.
  for (int c = 1; c <= 59; ++c) EXPECT_TRUE(reached[c]) << c;
  // The waiting places by the start stay clear of the cells.
  for (int c = 0; c < 61; ++c) EXPECT_FALSE(board[c].x + board[c].width > 480 && board[c].y + board[c].height > 280) << c + 1;
}

// With only board.txt, WriteQuiz writes the board records and screens but no question file. Once
// eight category files exist, the question file appears.
TEST(SampleQuiz, QuestionsAreWrittenOnlyWhenTheSourcesHaveThem) {
  testsupport::TempFolder src("src"), out("out");
  testsupport::WriteFile(src.path() / "quiz/board.txt", Board());
  WriteQuiz(src.path(), out.path());
  // 61 records × 20 bytes = 1220 bytes.
  EXPECT_EQ(std::filesystem::file_size(out.path() / "data/varelo99.qmm"), 61u * 20u);
  EXPECT_FALSE(std::filesystem::exists(out.path() / "data/varelo99.qfa"));
  const QImage board(QString::fromStdString((out.path() / "cd1/media/bmp/quiz_sf.dbi").string()));
  // The board picture is 611 wide and three times 386 tall.
  EXPECT_EQ(board.size(), QSize(611, 3 * 386));
  for (const char* screen : {"quiz_lg", "quiz_fr", "quiz_st", "quiz_en", "quiz_yes", "quiz_no"})
    EXPECT_TRUE(std::filesystem::exists(out.path() / "cd1/media/bmp" / (std::string(screen) + ".dbi"))) << screen;

  for (int c = 1; c <= 8; ++c) testsupport::WriteFile(src.path() / ("quiz/" + std::to_string(c) + "-c.txt"), Category());
  WriteQuiz(src.path(), out.path());
  // 1008 records × 603 bytes = 607824 bytes.
  EXPECT_EQ(std::filesystem::file_size(out.path() / "data/varelo99.qfa"), 1008u * 603u);
}

}  // namespace
}  // namespace datatool
