// The quiz rules on a small board: which cells may be chosen, where tokens
// and names stand, which question is drawn, turns and the win.
#include "activities/quizgame.h"

#include <gtest/gtest.h>

#include <deque>

namespace activities {
namespace {

// Cells in a row 50 pixels apart, 40 × 40, cell c at x = c × 50; each leads
// to the next and back, cell 1 also to 3. Category and level vary by cell.
store::QuizBoard LineBoard() {
  store::QuizBoard board{};
  for (int c = 1; c <= 59; ++c) {
    board[c - 1] = {std::int16_t(c * 50), 100, 40, 40, std::uint8_t((c - 1) % 8 + 1), std::uint8_t((c - 1) % 3 + 1), {}};
    board[c - 1].neighbours = {std::uint8_t(c < 59 ? c + 1 : 58), std::uint8_t(c > 1 ? c - 1 : 3), 0, 0, 0};
  }
  board[59] = {500, 10, 60, 30, 0, 0, {}};   // title button
  board[60] = {520, 20, 60, 30, 0, 0, {}};   // pass button, over the title button's lower part
  return board;
}

// Plays back the numbers it is given, and remembers the counts asked for.
struct Script {
  std::deque<int> numbers;
  std::vector<int> counts;
  QuizGame::Random Source() {
    return [this](int count) {
      counts.push_back(count);
      const int n = numbers.empty() ? 0 : numbers.front();
      if (!numbers.empty()) numbers.pop_front();
      return n;
    };
  }
};

store::QuizQuestion RightIs(std::uint8_t k) { return {"q", {"a", "b", "c"}, k}; }

class QuizGameTest : public ::testing::Test {
 protected:
  store::QuizBoard board = LineBoard();
  Script script;
  QuizGame game{board, script.Source()};

  // The current player answers the question of `cell` right.
  void MoveTo(int cell) {
    game.Choose(cell);
    ASSERT_NE(game.Answer(1, RightIs(1)), QuizAnswer::Wrong);
  }
};

TEST_F(QuizGameTest, PlayerCountOutsideOneToFourReadsAsFour) {
  for (auto [given, kept] : {std::pair{1, 1}, {4, 4}, {3, 3}, {0, 4}, {5, 4}, {-1, 4}}) {
    game.SetPlayerCount(given);
    EXPECT_EQ(game.PlayerCount(), kept) << given;
  }
}

TEST_F(QuizGameTest, NamesAreCutToTheirBox) {
  game.SetName(2, std::string(25, '\xe9'));
  EXPECT_EQ(game.Player(2).name, std::string(20, '\xe9'));
  game.SetName(3, "Zo\xe9");
  EXPECT_EQ(game.Player(3).name, "Zo\xe9");
}

TEST_F(QuizGameTest, OnlyFreeNeighboursAndTheButtonsCanBeHit) {
  game.SetPlayerCount(2);
  game.ResetTokens();
  // Strictly inside: the edges of a cell belong to none.
  struct Case { int x, y, hit; const char* why; };
  const Case start[] = {
      {120, 120, 2, "the next cell"},     {170, 120, 3, "a neighbour further on"},
      {100, 100, -1, "the corner of 2"},  {140, 120, -1, "the right edge of 2"},
      {145, 120, -1, "between cells"},    {220, 120, -1, "cell 4: no neighbour"},
      {70, 120, -1, "cell 1: itself"},    {510, 15, 60, "the title button"},
      {530, 35, 61, "both buttons: the higher record wins"}, {590, 45, -1, "outside"},
  };
  for (const Case& c : start) EXPECT_EQ(game.HitQuizCell(c.x, c.y), c.hit) << c.why;

  // Player 1 on cell 2; player 2 on cell 1 may neither go back there nor onto 2.
  MoveTo(2);
  game.NextPlayer();
  EXPECT_EQ(game.HitQuizCell(120, 120), -1) << "occupied by player 1";
  EXPECT_EQ(game.HitQuizCell(170, 120), 3);
  // Player 1's turn: cell 1 is a neighbour, and player 2 stands on it.
  game.NextPlayer();
  EXPECT_EQ(game.HitQuizCell(70, 120), -1);
  EXPECT_EQ(game.HitQuizCell(170, 120), 3);
}

TEST_F(QuizGameTest, TokensWaitBesideTheStartExceptTheCurrentPlayers) {
  game.SetPlayerCount(4);
  game.ResetTokens();
  EXPECT_EQ(game.TokenPosition(1), (QuizPoint{50, 100}));   // on cell 1: its turn
  EXPECT_EQ(game.TokenPosition(2), (QuizPoint{510, 300}));  // waiting places
  EXPECT_EQ(game.TokenPosition(3), (QuizPoint{540, 320}));
  EXPECT_EQ(game.TokenPosition(4), (QuizPoint{570, 340}));
  game.NextPlayer();
  EXPECT_EQ(game.TokenPosition(1), (QuizPoint{480, 280}));
  EXPECT_EQ(game.TokenPosition(2), (QuizPoint{50, 100}));
  // A player who left cell 1 stands on its cell whoever plays.
  MoveTo(3);
  game.NextPlayer();
  EXPECT_EQ(game.TokenPosition(2), (QuizPoint{150, 100}));
}

TEST_F(QuizGameTest, NamesStandUnderTheTokenAndAreLiftedAtTheLowerEdge) {
  EXPECT_EQ(QuizGame::NamePosition({100, 200}, 40, 14), (QuizPoint{92, 228}));
  EXPECT_EQ(QuizGame::NamePosition({100, 344}, 40, 14), (QuizPoint{92, 372}));  // 386 - 14 exactly
  EXPECT_EQ(QuizGame::NamePosition({100, 345}, 40, 14), (QuizPoint{92, 372}));  // lifted
  EXPECT_EQ(QuizGame::NamePosition({0, 380}, 60, 16), (QuizPoint{-18, 370}));
}

TEST_F(QuizGameTest, QuestionsComeFromTheAskedRecordsOfTheCellsGroup) {
  // Cell 1: category 1, level 1 ... cell 3: category 3, level 3.
  board[9].category = 1;
  board[9].level = 3;
  board[10].category = 8;
  board[10].level = 1;
  struct Case { int cell, random, record; };
  for (const Case c : {Case{10, 0, 1}, Case{10, 22, 23}, Case{11, 0, 967}, Case{11, 22, 989}, Case{2, 5, 2 * 126 - 2 * 42 + 6}}) {
    script.numbers = {c.random};
    game.Choose(c.cell);
    EXPECT_EQ(game.PickQuestion(), c.record) << c.cell << "/" << c.random;
    EXPECT_EQ(script.counts.back(), 23);
  }
}

TEST_F(QuizGameTest, RightAnswersMoveTheSamePlayerWrongOnesDoNot) {
  game.SetPlayerCount(2);
  game.ResetTokens();
  game.Begin();
  game.Choose(2);
  for (int wrong : {2, 3, 0, 4}) EXPECT_EQ(game.Answer(wrong, RightIs(1)), QuizAnswer::Wrong);
  EXPECT_EQ(game.Player(1).cell, 1);
  EXPECT_EQ(game.Answer(1, RightIs(1)), QuizAnswer::Right);
  EXPECT_EQ(game.Player(1).cell, 2);
  EXPECT_EQ(game.Current(), 1);  // plays again
  // An empty record's right byte decides as it is: 0 matches no button.
  game.Choose(3);
  EXPECT_EQ(game.Answer(1, store::QuizQuestion{}), QuizAnswer::Wrong);
  EXPECT_EQ(game.Player(1).cell, 2);
  EXPECT_TRUE(game.UnderWay());
}

TEST_F(QuizGameTest, TurnsGoRoundAndOnePlayerKeepsTheTurn) {
  for (auto [count, order] : {std::pair{1, std::vector{1, 1, 1}}, {2, {2, 1, 2}}, {3, {2, 3, 1}}, {4, {2, 3, 4}}}) {
    game.SetPlayerCount(count);
    game.ResetTokens();
    for (int expected : order) {
      game.NextPlayer();
      EXPECT_EQ(game.Current(), expected) << count;
    }
  }
  // Fewer players than before: the turn does not stay with one who left.
  game.SetPlayerCount(4);
  game.ResetTokens();
  for (int i = 0; i < 3; ++i) game.NextPlayer();
  game.SetPlayerCount(2);
  EXPECT_EQ(game.Current(), 1);
}

TEST_F(QuizGameTest, ARightAnswerOnTheGoalWinsAndEndsTheGame) {
  game.SetPlayerCount(1);
  game.ResetTokens();
  game.Begin();
  for (int c = 2; c <= 58; ++c) MoveTo(c);
  EXPECT_TRUE(game.UnderWay());
  EXPECT_EQ(game.HitQuizCell(59 * 50 + 10, 110), 59);
  game.Choose(59);
  EXPECT_EQ(game.Answer(3, RightIs(2)), QuizAnswer::Wrong);
  EXPECT_TRUE(game.UnderWay());
  EXPECT_EQ(game.Answer(2, RightIs(2)), QuizAnswer::Won);
  EXPECT_FALSE(game.UnderWay());
  EXPECT_EQ(game.Player(1).cell, 59);
}

TEST_F(QuizGameTest, ResetPutsEveryTokenBackAndPlayerOneFirst) {
  game.SetPlayerCount(3);
  game.ResetTokens();
  MoveTo(2);
  game.NextPlayer();
  MoveTo(3);
  game.ResetTokens();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.Player(i).cell, 1);
  EXPECT_EQ(game.Current(), 1);
}

TEST_F(QuizGameTest, AmbientSoundsAreOneToFive) {
  script.numbers = {0, 4};
  EXPECT_EQ(game.AmbientSound(), 1);
  EXPECT_EQ(game.AmbientSound(), 5);
  EXPECT_EQ(script.counts, (std::vector<int>{5, 5}));
}

}  // namespace
}  // namespace activities
