#pragma once
// "varelo99.qmm": the quiz board, 61 records of 20 bytes. Records 1 to 59 are
// the cells (59 the goal, 1 the start), 60 the button to the title page and
// 61 the button that passes the turn.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace store {

inline constexpr const char* kQuizBoardFile = "varelo99.qmm";
inline constexpr int kQuizCellRecordSize = 20;
inline constexpr int kQuizCells = 59;
inline constexpr int kQuizTitleButton = 60;
inline constexpr int kQuizPassButton = 61;
inline constexpr int kQuizBoardRecords = 61;
inline constexpr int kQuizNeighbours = 5;

// A rectangle of the board picture (pixels) with what the cell asks.
struct QuizCell {
  std::int16_t x = 0, y = 0, width = 0, height = 0;
  std::uint8_t category = 0;  // 1..8
  std::uint8_t level = 0;     // 1 difficile, 2 moyen, 3 facile
  std::array<std::uint8_t, kQuizNeighbours> neighbours{};  // cell numbers, 0 for none

  bool operator==(const QuizCell&) const = default;
};

// Index 0 is record 1.
using QuizBoard = std::array<QuizCell, kQuizBoardRecords>;

std::string EncodeQuizCell(const QuizCell& cell);
// The first 20 bytes of `record`, which must hold them.
QuizCell DecodeQuizCell(std::string_view record);

// The board from the file's bytes. Throws StoreError when the file is cut
// short or a cell names a neighbour outside 1..59: moving along such a board
// would leave it.
QuizBoard ParseQuizBoard(std::string_view bytes);
// Reads the board of `dataFolder` (ending in "/"); throws StoreError.
QuizBoard ReadQuizBoard(const std::string& dataFolder);
// Writes the board into `dataFolder`, complete or not at all; throws std::system_error.
void WriteQuizBoard(const std::string& dataFolder, const QuizBoard& board);

}  // namespace store
