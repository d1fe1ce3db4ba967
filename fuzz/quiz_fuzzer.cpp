// Arbitrary bytes as "varelo99.qmm" and as "varelo99.qfa": a board either
// refused or walkable, every cell's rectangle hit around its corners by the
// rules, and the question of every cell drawn at both ends of the draw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "activities/quizgame.h"
#include "fuzzfolder.h"
#include "store/quizboard.h"
#include "store/quizquestions.h"
#include "store/storeerror.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Questions(const activities::QuizGame& game, const store::QuizQuestionFile& file) {
  const store::QuizQuestion q = file.ReadQuestion(game.PickQuestion());
  Check(q.question.size() <= store::kQuizQuestionWidth);
  for (const auto& a : q.answers) Check(a.size() <= store::kQuizAnswerWidth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Write(store::kQuizBoardFile, bytes);
  fuzz::Write(store::kQuizQuestionFile, bytes);
  store::QuizBoard board;
  try {
    board = store::ReadQuizBoard(fuzz::Folder());
  } catch (const store::StoreError&) {
    return 0;
  }
  const store::QuizQuestionFile file(fuzz::Folder());
  int draw = 0;
  activities::QuizGame game(board, [&draw](int count) { return draw % 2 ? count - 1 : 0; });
  game.SetPlayerCount(static_cast<int>(size % 6));
  game.ResetTokens();
  for (int cell = 1; cell <= store::kQuizCells; ++cell) {
    const store::QuizCell& c = game.Cell(cell);
    for (int dx : {0, 1, c.width - 1, int{c.width}})
      for (int dy : {0, 1, c.height - 1, int{c.height}}) {
        const int hit = game.HitQuizCell(c.x + dx, c.y + dy);
        Check(hit == -1 || (hit >= 1 && hit <= store::kQuizBoardRecords));
      }
    game.Choose(cell);
    for (draw = 0; draw < 2; ++draw) Questions(game, file);
    // Walk along the board: every neighbour the rules offer is a cell.
    for (int n : c.neighbours) Check(n <= store::kQuizCells);
    if (c.neighbours[0]) {
      game.Choose(c.neighbours[0]);
      game.Answer(1, {"q", {"a", "b", "c"}, 1});
      game.NextPlayer();
    }
    for (int i = 1; i <= game.PlayerCount(); ++i) game.TokenPosition(i);
  }
  return 0;
}
