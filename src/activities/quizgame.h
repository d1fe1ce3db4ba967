#pragma once
// The rules of the quiz: up to four players move their tokens over the board
// by answering a question of each cell they choose; whoever answers right on
// cell 59 wins. Drawing, sounds and screens belong to the view.
#include <array>
#include <functional>
#include <string>

#include "store/quizboard.h"
#include "store/quizquestions.h"

namespace activities {

inline constexpr int kQuizMaxPlayers = 4;
inline constexpr int kQuizNameLength = 20;  // the limit of the name boxes
inline constexpr int kQuizBoardWidth = 611;
inline constexpr int kQuizBoardHeight = 386;

struct QuizPlayer {
  std::string name;  // cp1252
  int cell = 1;
};

struct QuizPoint {
  int x = 0, y = 0;
  bool operator==(const QuizPoint&) const = default;
};

// What an answer leads to.
enum class QuizAnswer { Wrong, Right, Won };

class QuizGame {
 public:
  // A whole number from 0 to count - 1, every one with the same chance.
  using Random = std::function<int(int count)>;

  QuizGame(const store::QuizBoard& board, Random random);

  // 1..4; any other count reads as 4.
  void SetPlayerCount(int count);
  int PlayerCount() const { return count_; }
  // Player i (1..4); a name is cut to the 20 characters of its box.
  const QuizPlayer& Player(int i) const { return players_[i - 1]; }
  void SetName(int i, const std::string& cp1252);
  int Current() const { return current_; }
  const QuizPlayer& CurrentPlayer() const { return Player(current_); }

  // The player screen: every token back on cell 1, player 1 to play.
  void ResetTokens();
  // Activity 119: the game is under way until someone wins.
  void Begin() { underWay_ = true; }
  bool UnderWay() const { return underWay_; }

  // The record of the board under the point (pixels of the board), when it
  // may be clicked: the title and pass buttons always, a cell only when it is
  // a free neighbour of the current player's cell. Else -1.
  int HitQuizCell(int x, int y) const;
  const store::QuizCell& Cell(int record) const { return board_[record - 1]; }

  // The cell whose question is asked, and the record of that question:
  // one of the 23 asked of the cell's category and level.
  void Choose(int cell) { chosen_ = cell; }
  int Chosen() const { return chosen_; }
  int PickQuestion() const;
  // Answer k (1..3) to `question`: a right one moves the current player onto
  // the chosen cell, which on cell 59 wins the game; after a wrong one the
  // caller gives the turn on with NextPlayer, once the board is back.
  QuizAnswer Answer(int k, const store::QuizQuestion& question);
  // The next player plays; after the last comes player 1.
  void NextPlayer();

  // Where player i's token stands: the top left of its cell, except that the
  // players waiting on cell 1 stand aside unless it is their turn.
  QuizPoint TokenPosition(int i) const;
  // The top left of a name `width` × `height` pixels printed under the token
  // at `token`, lifted to stay inside the page.
  static QuizPoint NamePosition(QuizPoint token, int width, int height);

  // The ambient sound of the board: 1..5.
  int AmbientSound() const { return 1 + random_(5); }

 private:
  bool Occupied(int cell) const;

  const store::QuizBoard& board_;
  Random random_;
  std::array<QuizPlayer, kQuizMaxPlayers> players_;
  int count_ = kQuizMaxPlayers;
  int current_ = 1;
  int chosen_ = 0;
  bool underWay_ = false;
};

}  // namespace activities
