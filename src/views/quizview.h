#pragma once
// The quiz in the page area: the board drawn in "HyperOut" with the tokens
// and names, its hover and pressed looks; the title, question, player and
// winner screens as hyperpages of their strings with the texts printed over
// them; the name boxes "SpielerName1".."SpielerName4" and the ambient sounds
// of "QuizTimer". Types 100 to 105 are its screens.
#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "activities/quizgame.h"
#include "store/quizboard.h"
#include "store/quizquestions.h"
#include "views/documentview.h"
#include "views/viewcontext.h"

class QFrame;
class QLineEdit;
class QPainter;
class QTimer;

namespace views {

class HyperPageView;

// The quiz screens, as document types.
enum QuizScreen { kQuizBoard = 100, kQuizTitle, kQuizQuestion, kQuizPlayers, kQuizWinner, kQuizFeedback };

struct QuizHooks {
  // The current document becomes quiz screen `type` ("Quiz", domain 0) and is shown.
  std::function<void(int type)> showQuiz;
  // The screen changed inside the quiz: the current document's type follows.
  std::function<void(int type)> setDocType;
  std::function<void()> closeSearchTool;
  // The keyword list filled again, which puts the normal status texts back.
  std::function<void()> fillKeywordList;
  std::function<void(int panel, const QString& text)> setStatusPanel;
  // The installation folder, ending in "/", where the board and questions lie.
  std::function<std::string()> dataFolder;
};

// The player names (UTF-8) and count kept in the settings.
struct QuizSettings {
  std::array<std::string, activities::kQuizMaxPlayers>* names = nullptr;
  int* count = nullptr;
};

class QuizView : public QObject, public DocumentView {
  Q_OBJECT
 public:
  QuizView(const ViewContext& context, HyperPageView& page);
  ~QuizView() override;

  void Connect(QuizHooks hooks, QuizSettings settings);
  // Tests choose the questions and the ambient sounds.
  void SetRandom(activities::QuizGame::Random random) { random_ = std::move(random); }

  void Enter(const store::DocumentRecord& document) override;
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override;

  // A new game, or the running one when the player says so.
  void StartQuiz();
  // The quiz's activity numbers: 6 and 120 start, 100 shows the board, 110
  // to 112 answer, 115 to 118 set the player count, 119 begins the game.
  void RunActivity(int number);

  const activities::QuizGame* Game() const { return game_.get(); }
  int Screen() const { return screen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool EnsureLoaded();
  void SetScreen(int type);
  store::DocumentRecord QuizDocument(int type) const;
  void ShowHyperpage(int type, int script);
  void ShowQuizBoard();
  void ShowQuizTitle();
  void ShowQuizQuestion();
  void ShowPlayerEntry();
  void ShowQuizWinner();
  void ShowNameBoxes();
  void SetPlayerCount(int count);
  void NameEdited(int player, const QString& text);
  void Answer(int k);
  void AnswerRight(activities::QuizAnswer outcome);
  void AnswerWrong();
  void ShowFeedback(const char* picture);
  void NextPlayer();
  void DrawQuizBoard();
  void DrawPlayerTokens(QPainter& painter) const;
  void DrawToken(QPainter& painter, int player, activities::QuizPoint at) const;
  void DrawQuestion(QPainter& painter) const;
  void PaintOverPage(QPainter& painter) const;
  void CopyBand(int record, int band);
  void BoardMouseMove(QPoint at);
  void BoardMouseUp(QPoint at);
  void QuizTimer();
  void ShowPlayerStatus();
  QFrame& Out() const;
  QLineEdit& NameBox(int player) const;

  const ViewContext& context_;
  HyperPageView& page_;
  QuizHooks hooks_;
  QuizSettings settings_;
  activities::QuizGame::Random random_;
  std::optional<store::QuizBoard> board_;
  store::QuizQuestionFile questions_;
  std::unique_ptr<activities::QuizGame> game_;
  store::QuizQuestion question_;
  int screen_ = 0;        // the quiz screen shown, 0 outside the quiz
  bool boardShown_ = false;  // HyperOut shows `shown_`, not a hyperpage
  int hovered_ = -1;
  QImage picture_;  // the board with its hover and pressed bands
  QImage shown_;    // what HyperOut shows of the board
  QImage maske_, figur_;
  QTimer* timer_ = nullptr;
};

}  // namespace views
