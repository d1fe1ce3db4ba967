// The quiz board and question files: written, read back, and what a damaged
// board or a short question file gives.
#include <gtest/gtest.h>

#include "store/quizboard.h"
#include "store/quizquestions.h"
#include "store/storeerror.h"
#include "support/tempfolder.h"

namespace store {
namespace {

// Builds the same board on each call so two calls compare equal; cells below kQuizCells get a
// first neighbour from 1 to 59 (r % 59 + 1), the rest get 0, and the other neighbour slots hold 0,
// 59, 0, 1.
QuizBoard SmallBoard() {
  QuizBoard board{};
  for (int r = 0; r < kQuizBoardRecords; ++r)
    board[r] = {std::int16_t(r * 9 - 3), std::int16_t(-r), 40, 30, std::uint8_t(r % 8 + 1), std::uint8_t(r % 3 + 1),
                {std::uint8_t(r < kQuizCells ? r % 59 + 1 : 0), 0, 59, 0, 1}};
  return board;
}

TEST(QuizBoard, CellsKeepEveryFieldAtItsOffset) {
  const QuizCell cell{-2, 300, 44, 38, 8, 3, {2, 3, 0, 0, 59}};
  const std::string bytes = EncodeQuizCell(cell);
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xfe\xff", 2));
  EXPECT_EQ(bytes.substr(2, 2), std::string("\x2c\x01", 2));
  // Bytes 8 and 9 hold 8 and 3, byte 10 is 0, and bytes 11 to 15 hold the five neighbours 2, 3, 0,
  // 0, 59.
  EXPECT_EQ(bytes.substr(8, 8), std::string("\x08\x03\x00\x02\x03\x00\x00\x3b", 8));
  EXPECT_EQ(DecodeQuizCell(bytes), cell);
}

TEST(QuizBoard, RoundTripsThroughItsFile) {
  testsupport::TempFolder folder("qmm");
  WriteQuizBoard(folder.slash(), SmallBoard());
  // 61 cells of 20 bytes each.
  EXPECT_EQ(testsupport::ReadFile(folder.path() / kQuizBoardFile).size(), 61u * 20u);
  EXPECT_EQ(ReadQuizBoard(folder.slash()), SmallBoard());
}

TEST(QuizBoard, RefusesABoardCutShortOrLeavingTheBoard) {
  const QuizBoard board = SmallBoard();
  std::string bytes;
  for (const auto& cell : board) bytes += EncodeQuizCell(cell);
  EXPECT_NO_THROW(ParseQuizBoard(bytes));
  // One byte short, or no bytes at all, is refused: the board needs all 61 whole records.
  EXPECT_THROW(ParseQuizBoard(bytes.substr(0, bytes.size() - 1)), StoreError);
  EXPECT_THROW(ParseQuizBoard({}), StoreError);
  // A neighbour 60 on a cell would step onto the title button.
  std::string far = bytes;
  // Offset 20 * 10 + 13 is the third neighbour byte (bytes 11 to 15) of record 10.
  far[20 * 10 + 13] = 60;
  EXPECT_THROW(ParseQuizBoard(far), StoreError);
  // The buttons' neighbour bytes are never walked along.
  std::string button = bytes;
  // Record 60's first neighbour byte set to 200 still parses, so the neighbour check skips that
  // record.
  button[20 * 60 + 11] = char(200);
  EXPECT_NO_THROW(ParseQuizBoard(button));
  // Trailing bytes beyond the 61 records are not read.
  EXPECT_EQ(ParseQuizBoard(bytes + "xyz"), board);

  testsupport::TempFolder folder("qmm");
  // 600 bytes are 30 records, fewer than the 61 a board needs.
  testsupport::WriteFile(folder.path() / kQuizBoardFile, bytes.substr(0, 600));
  EXPECT_THROW(ReadQuizBoard(folder.slash()), StoreError);
  EXPECT_THROW(ReadQuizBoard(folder.slash() + "absent/"), StoreError);
}

TEST(QuizQuestions, RecordsKeepEveryFieldAtItsOffset) {
  const QuizQuestion q{"Quelle est la capitale du P\xe9rou ?", {"Lima", "Quito", "Bogota"}, 1};
  const std::string bytes = EncodeQuizQuestion(q);
  // The question starts at 0, the three answers take 100 bytes each at 300, 400 and 500, and the
  // right answer's number sits at 600.
  ASSERT_EQ(bytes.size(), 603u);
  EXPECT_EQ(bytes.substr(300, 4), "Lima");
  EXPECT_EQ(bytes.substr(400, 5), "Quito");
  EXPECT_EQ(bytes.substr(500, 6), "Bogota");
  EXPECT_EQ(bytes[600], 1);
  const QuizQuestion back = DecodeQuizQuestion(bytes);
  // Decoding gives each field at its full width, blanks included, so the question comes back
  // padded to 200 bytes.
  EXPECT_EQ(back.question, q.question + std::string(200 - q.question.size(), ' '));
  EXPECT_EQ(back.answers[2], "Bogota" + std::string(94, ' '));
  EXPECT_EQ(back.right, 1);
  EXPECT_FALSE(back.IsEmpty());
  // Too long texts are cut at their field, not spilled into the next one.
  const QuizQuestion longOne{std::string(250, 'q'), {std::string(120, 'a'), "", ""}, 2};
  // A 250-byte question and a 120-byte answer come back cut to 200 and 100 bytes, and the empty
  // second answer comes back as 100 blanks.
  const QuizQuestion cut = DecodeQuizQuestion(EncodeQuizQuestion(longOne));
  EXPECT_EQ(cut.question, std::string(200, 'q'));
  EXPECT_EQ(cut.answers[0], std::string(100, 'a'));
  EXPECT_EQ(cut.answers[1], std::string(100, ' '));
}

TEST(QuizQuestions, GroupsStartWhereCategoryAndLevelSay) {
  struct Case { int category, level, first; };
  // The cases fit start = (category - 1) * 126 + (3 - level) * 42 + 1, with level 3 first; for
  // example 8/1 gives 882 + 84 + 1 = 967.
  for (const Case c : {Case{1, 3, 1}, Case{1, 2, 43}, Case{1, 1, 85}, Case{2, 3, 127}, Case{8, 1, 967}, Case{8, 3, 883}}) {
    EXPECT_EQ(QuizGroupStart(c.category, c.level), c.first) << c.category << "/" << c.level;
  }
  // 967 + kQuizAskedPerGroup - 1 = 989 puts kQuizAskedPerGroup at 23.
  EXPECT_EQ(QuizGroupStart(8, 1) + kQuizAskedPerGroup - 1, 989);
}

TEST(QuizQuestions, FileReadsWholeRecordsOnly) {
  testsupport::TempFolder folder("qfa");
  std::vector<QuizQuestion> records(3);
  records[1] = {"deux", {"a", "b", "c"}, 3};
  WriteQuizQuestionFile(folder.slash(), records);
  const std::string bytes = testsupport::ReadFile(folder.path() / kQuizQuestionFile);
  ASSERT_EQ(bytes.size(), 3u * 603u);
  // Half a record (300 bytes) is appended; RecordCount below still says 3, so a partial record is
  // not counted.
  testsupport::WriteFile(folder.path() / kQuizQuestionFile, bytes + bytes.substr(0, 300));

  const QuizQuestionFile file(folder.slash());
  EXPECT_EQ(file.RecordCount(), 3);
  // Records are numbered from 1: record 2 is records[1].
  EXPECT_EQ(file.ReadQuestion(2).right, 3);
  EXPECT_EQ(file.ReadQuestion(2).answers[1].substr(0, 1), "b");
  EXPECT_TRUE(file.ReadQuestion(1).IsEmpty());  // blanks: an empty slot
  // 0, -1, the partial record 4 and a position far past the end all read as an empty question with
  // right 0 instead of throwing.
  for (std::int64_t r : {0, -1, 4, 1000}) {
    EXPECT_TRUE(file.ReadQuestion(r).IsEmpty()) << r;
    EXPECT_EQ(file.ReadQuestion(r).right, 0) << r;
  }
  EXPECT_THROW(QuizQuestionFile(folder.slash() + "absent/"), StoreError);
}

}  // namespace
}  // namespace store
