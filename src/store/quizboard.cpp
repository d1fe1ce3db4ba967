/*
 * Converts the quiz board between its fixed-size cell records and QuizCell values, and reads or
 * writes the board file. ReadQuizBoard reads at most one board's worth of bytes and hands them to
 * ParseQuizBoard, which checks the length and the neighbour numbers. WriteQuizBoard encodes the
 * cells in order and replaces the file in one step.
 */
#include "store/quizboard.h"

#include "common/atomicfile.h"
#include "store/littleendian.h"
#include "store/readonlyfile.h"
#include "store/storeerror.h"

namespace store {
std::string EncodeQuizCell(const QuizCell& cell) {
  std::string out;
  out.reserve(kQuizCellRecordSize);
  // Layout: x, y, width and height as 16-bit integers, category at byte 8, level at 9, a zero at
  // 10, neighbours from 11, then zeros up to the record size.
  for (std::int16_t v : {cell.x, cell.y, cell.width, cell.height}) PutInteger(out, v);
  out.push_back(static_cast<char>(cell.category));
  out.push_back(static_cast<char>(cell.level));
  out.push_back('\0');
  for (std::uint8_t n : cell.neighbours) out.push_back(static_cast<char>(n));
  out.append(kQuizCellRecordSize - out.size(), '\0');
  return out;
}

QuizCell DecodeQuizCell(std::string_view record) {
  const auto* p = reinterpret_cast<const unsigned char*>(record.data());
  QuizCell cell{GetInteger(p), GetInteger(p + 2), GetInteger(p + 4), GetInteger(p + 6), p[8], p[9], {}};
  for (int i = 0; i < kQuizNeighbours; ++i) cell.neighbours[i] = p[11 + i];
  return cell;
}

QuizBoard ParseQuizBoard(std::string_view bytes) {
  if (bytes.size() < std::size_t{kQuizBoardRecords} * kQuizCellRecordSize)
    throw StoreError(std::string(kQuizBoardFile) + " : le plateau est incomplet (" + std::to_string(bytes.size()) +
                     " octets)");
  QuizBoard board;
  for (int r = 0; r < kQuizBoardRecords; ++r) {
    board[r] = DecodeQuizCell(bytes.substr(std::size_t(r) * kQuizCellRecordSize, kQuizCellRecordSize));
    // Only the first kQuizCells records have their neighbours checked, and 0 or any number up to
    // kQuizCells passes.
    for (std::uint8_t n : board[r].neighbours)
      if (r < kQuizCells && n > kQuizCells)
        throw StoreError(std::string(kQuizBoardFile) + " : la case " + std::to_string(r + 1) +
                         " a pour voisine la case " + std::to_string(n) + ", hors du plateau");
  }
  return board;
}

QuizBoard ReadQuizBoard(const std::string& dataFolder) {
  const ReadOnlyFile file(dataFolder + kQuizBoardFile);
  std::string bytes(std::size_t{kQuizBoardRecords} * kQuizCellRecordSize, '\0');
  const std::int64_t got = file.ReadAt(0, bytes.data(), bytes.size());
  // A failed read leaves no bytes, so ParseQuizBoard reports an incomplete board of 0 bytes.
  bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return ParseQuizBoard(bytes);
}

void WriteQuizBoard(const std::string& dataFolder, const QuizBoard& board) {
  std::string bytes;
  for (const QuizCell& cell : board) bytes += EncodeQuizCell(cell);
  common::WriteFileAtomically(dataFolder + kQuizBoardFile, bytes);
}

}  // namespace store
