/*
 * Keeps the quiz state: the player count, names and token cells, whose turn it is, the chosen cell
 * and whether a game is under way. The view calls HitQuizCell for a click, then Choose with the
 * hit cell, PickQuestion and Answer, and NextPlayer after a wrong answer. Token and name positions
 * are derived from the board records.
 */
#include "activities/quizgame.h"

#include <algorithm>

namespace activities {
namespace {

constexpr int kStartCell = 1;
// The last cell record is the goal.
constexpr int kGoalCell = store::kQuizCells;

bool Inside(const store::QuizCell& c, int x, int y) {
  // The comparisons are strict, so a point on a cell's border is not inside it.
  return c.x < x && x < c.x + c.width && c.y < y && y < c.y + c.height;
}

}  // namespace

QuizGame::QuizGame(const store::QuizBoard& board, Random random) : board_(board), random_(std::move(random)) {}

void QuizGame::SetPlayerCount(int count) {
  // A count of 0 or 7 reads as 4. A current player beyond the new count gives the turn back to
  // player 1.
  count_ = count >= 1 && count <= kQuizMaxPlayers ? count : kQuizMaxPlayers;
  if (current_ > count_) current_ = 1;
}

// `i` is 1-based; the name is cut to 20 bytes.
void QuizGame::SetName(int i, const std::string& cp1252) { players_[i - 1].name = cp1252.substr(0, kQuizNameLength); }

void QuizGame::ResetTokens() {
  for (QuizPlayer& p : players_) p.cell = kStartCell;
  current_ = 1;
}

bool QuizGame::Occupied(int cell) const {
  return std::any_of(players_.begin(), players_.begin() + count_, [cell](const QuizPlayer& p) { return p.cell == cell; });
}

int QuizGame::HitQuizCell(int x, int y) const {
  int hit = -1;
  // Searches from the last record down and stops at the first hit, so where records overlap the
  // higher record wins.
  for (int r = store::kQuizBoardRecords; r >= 1 && hit < 0; --r)
    if (Inside(board_[r - 1], x, y)) hit = r;
  // Records beyond the cells (title and pass buttons) are returned without the neighbour check.
  if (hit < 0 || hit > store::kQuizCells) return hit;
  const auto& around = Cell(CurrentPlayer().cell).neighbours;
  const bool neighbour = std::find(around.begin(), around.end(), hit) != around.end();
  return neighbour && !Occupied(hit) ? hit : -1;
}

int QuizGame::PickQuestion() const {
  const store::QuizCell& cell = Cell(chosen_);
  // The question record is the group start plus a random 0..kQuizAskedPerGroup-1.
  return store::QuizGroupStart(cell.category, cell.level) + random_(store::kQuizAskedPerGroup);
}

QuizAnswer QuizGame::Answer(int k, const store::QuizQuestion& question) {
  if (k != question.right) return QuizAnswer::Wrong;
  players_[current_ - 1].cell = chosen_;
  if (chosen_ != kGoalCell) return QuizAnswer::Right;
  underWay_ = false;
  return QuizAnswer::Won;
}

// With three players: 1→2, 2→3, 3→1.
void QuizGame::NextPlayer() { current_ = current_ % count_ + 1; }

QuizPoint QuizGame::TokenPosition(int i) const {
  const QuizPlayer& p = Player(i);
  if (p.cell != kStartCell || i == current_) return {Cell(p.cell).x, Cell(p.cell).y};
  // Players waiting on cell 1 stand aside in a diagonal row; player 2 stands at (510, 300).
  return {i * 30 + 450, i * 20 + 260};
}

QuizPoint QuizGame::NamePosition(QuizPoint token, int width, int height) {
  // The name is centred under token.x + 12. For a token at y 370 and a name 20 high, y = min(398,
  // 366) = 366.
  return {token.x + 12 - width / 2, std::min(token.y + 28, kQuizBoardHeight - height)};
}

}  // namespace activities
