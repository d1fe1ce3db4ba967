/*
 * Encodes and decodes 603-byte question records, reads single records by position from the open
 * file and writes a whole list at once. A record holds the question in bytes 0 to 199, the three
 * answers in 100-byte fields at 300, 400 and 500, and the right-answer byte at 600 followed by two
 * NUL bytes; bytes 200 to 299 stay blank.
 */
#include "store/quizquestions.h"

#include <algorithm>

#include "common/atomicfile.h"

namespace store {
namespace {

constexpr int kAnswerOffset = 300;
constexpr int kRightOffset = 600;

// Replaces at most `width` bytes, so `out` keeps its length: a longer text is cut, and a shorter
// one leaves the blanks after it.
void PutField(std::string& out, std::size_t offset, const std::string& text, std::size_t width) {
  out.replace(offset, std::min(text.size(), width), text, 0, width);
}

}  // namespace

bool QuizQuestion::IsEmpty() const {
  return std::all_of(question.begin(), question.end(), [](char c) { return c == ' '; });
}

std::string EncodeQuizQuestion(const QuizQuestion& question) {
  std::string out(kQuizQuestionRecordSize, ' ');
  PutField(out, 0, question.question, kQuizQuestionWidth);
  for (std::size_t i = 0; i < question.answers.size(); ++i)
    PutField(out, kAnswerOffset + i * kQuizAnswerWidth, question.answers[i], kQuizAnswerWidth);
  out[kRightOffset] = static_cast<char>(question.right);
  out[kRightOffset + 1] = out[kRightOffset + 2] = '\0';
  return out;
}

QuizQuestion DecodeQuizQuestion(std::string_view record) {
  QuizQuestion q;
  q.question = std::string(record.substr(0, kQuizQuestionWidth));
  for (std::size_t i = 0; i < q.answers.size(); ++i)
    q.answers[i] = std::string(record.substr(kAnswerOffset + i * kQuizAnswerWidth, kQuizAnswerWidth));
  q.right = static_cast<std::uint8_t>(record[kRightOffset]);
  return q;
}

QuizQuestionFile::QuizQuestionFile(const std::string& dataFolder) : file_(dataFolder + kQuizQuestionFile) {}

QuizQuestion QuizQuestionFile::ReadQuestion(std::int64_t record) const {
  // Also covers a closed file, whose size and so record count are 0. The default question has an
  // empty text, which IsEmpty treats as empty.
  if (record < 1 || record > RecordCount()) return {};
  char bytes[kQuizQuestionRecordSize];
  if (file_.ReadAt((record - 1) * kQuizQuestionRecordSize, bytes, sizeof bytes) != kQuizQuestionRecordSize) return {};
  return DecodeQuizQuestion(std::string_view(bytes, sizeof bytes));
}

void WriteQuizQuestionFile(const std::string& dataFolder, const std::vector<QuizQuestion>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kQuizQuestionRecordSize);
  for (const QuizQuestion& q : records) bytes += EncodeQuizQuestion(q);
  common::WriteFileAtomically(dataFolder + kQuizQuestionFile, bytes);
}

}  // namespace store
