#pragma once
// "varelo99.qfa": the quiz questions, 603-byte records. Category c holds the
// records (c - 1) × 126 + 1 to c × 126: three groups of 42, "facile" (level
// 3) first, then "moyen" (2), then "difficile" (1); the first 23 records of a
// group are asked.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/readonlyfile.h"

namespace store {

inline constexpr const char* kQuizQuestionFile = "varelo99.qfa";
inline constexpr int kQuizQuestionRecordSize = 603;
inline constexpr int kQuizQuestionWidth = 200;
inline constexpr int kQuizAnswerWidth = 100;
inline constexpr int kQuizCategories = 8;
inline constexpr int kQuizLevels = 3;
inline constexpr int kQuizGroupRecords = 42;
inline constexpr int kQuizAskedPerGroup = 23;
inline constexpr int kQuizCategoryRecords = kQuizLevels * kQuizGroupRecords;  // 126
inline constexpr int kQuizQuestionRecords = kQuizCategories * kQuizCategoryRecords;

// Texts in cp1252, padded with blanks as stored.
struct QuizQuestion {
  std::string question;
  std::array<std::string, 3> answers;
  std::uint8_t right = 0;  // 1..3; anything else matches no answer

  // A question of blanks only: the question screen shows no text.
  bool IsEmpty() const;
  bool operator==(const QuizQuestion&) const = default;
};

// The first record of the group of `category` (1..8) and `level` (1..3).
inline int QuizGroupStart(int category, int level) {
  return category * kQuizCategoryRecords - level * kQuizGroupRecords + 1;
}

// Fields longer than their width are cut.
std::string EncodeQuizQuestion(const QuizQuestion& question);
// The first 603 bytes of `record`, which must hold them.
QuizQuestion DecodeQuizQuestion(std::string_view record);

class QuizQuestionFile {
 public:
  QuizQuestionFile() = default;
  // Opens the file of `dataFolder` (ending in "/"); throws StoreError.
  explicit QuizQuestionFile(const std::string& dataFolder);

  bool IsOpen() const { return file_.IsOpen(); }
  std::int64_t RecordCount() const { return file_.Size() / kQuizQuestionRecordSize; }
  // Record `record` (1-based); one that does not lie whole inside the file is
  // an empty question.
  QuizQuestion ReadQuestion(std::int64_t record) const;

 private:
  ReadOnlyFile file_;
};

// Writes the records, in order, as the file of `dataFolder`, complete or not
// at all. Throws std::system_error.
void WriteQuizQuestionFile(const std::string& dataFolder, const std::vector<QuizQuestion>& records);

}  // namespace store
