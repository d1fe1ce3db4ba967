// The quiz in the real viewer, played by mouse: two players named in their
// boxes, a wrong answer and a pass that hand the turn on, a game broken off
// and resumed, the first player's road to the goal, the winner screen and a
// new game. The questions are chosen by a fixed random source.
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "common/settings.h"
#include "common/stringtable.h"
#include "e2e/reader.h"
#include "store/quizquestions.h"
#include "support/modal.h"
#include "support/tempfolder.h"
#include "views/quizview.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Typed letter by letter into a box, accents and all.
void TypeInto(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
  }
  Settle();
}

// The buttons of the screens, in page pixels.
const QPoint kTwoPlayers(250, 222), kBegin(415, 342), kNewGame(326, 283);
const QPoint kAnswer[] = {{240, 204}, {238, 265}, {238, 323}};

// The sample's data with questions whose right answer changes from record
// to record, unless the sample has questions of its own.
void CopyData(const fs::path& to) {
  fs::copy(fs::path(SAMPLE_OUT) / "data", to, fs::copy_options::recursive);
  if (fs::exists(to / store::kQuizQuestionFile)) return;
  std::vector<store::QuizQuestion> records(store::kQuizQuestionRecords);
  for (int r = 1; r <= store::kQuizQuestionRecords; ++r)
    records[r - 1] = {"Question " + std::to_string(r) + " ?", {"un", "deux", "trois"}, std::uint8_t(r % 3 + 1)};
  store::WriteQuizQuestionFile(to.string() + "/", records);
}

class QuizTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!fs::exists(fs::path(SAMPLE_OUT) / "cd1/media/bmp/quiz_sf.dbi")) GTEST_SKIP() << "the sample has no quiz";
    CopyData(data_.path() / "data");
    reader_.SetDataFolder((data_.path() / "data").string());
    ASSERT_TRUE(reader_.Start(QSize(900, 660)));
    questions_ = store::QuizQuestionFile((data_.path() / "data").string() + "/");
    // Always the first question of a group, and the first ambient sound.
    Quiz().SetRandom([](int) { return 0; });
  }

  views::QuizView& Quiz() { return reader_.App().quiz(); }
  const activities::QuizGame& Game() { return *Quiz().Game(); }
  QFrame& Page() const { return *reader_.Window().Surface()->findChild<QFrame*>("HyperOut"); }
  QLineEdit& Box(int i) const {
    return *reader_.Window().Surface()->findChild<QLineEdit*>(QString("SpielerName%1").arg(i));
  }
  void Click(QPoint at) {
    QTest::mouseMove(&Page(), at);
    Settle();
    QTest::mouseClick(&Page(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }
  QPoint Centre(int cell) {
    const store::QuizCell& c = Game().Cell(cell);
    return QPoint(c.x + c.width / 2, c.y + c.height / 2);
  }
  // The right answer of the question the fixed source draws for `cell`.
  int RightAnswer(int cell) {
    const store::QuizCell& c = Game().Cell(cell);
    return questions_.ReadQuestion(store::QuizGroupStart(c.category, c.level)).right;
  }
  // Clicks `cell` and answers its question right, or wrong when asked to.
  void Play(int cell, bool right = true) {
    Click(Centre(cell));
    ASSERT_EQ(Quiz().Screen(), views::kQuizQuestion) << "cell " << cell;
    Answer(cell, right);
  }
  void Answer(int cell, bool right) {
    const int k = right ? RightAnswer(cell) : RightAnswer(cell) % 3 + 1;
    Click(kAnswer[k - 1]);
  }
  QString Panel(int n) { return reader_.Window().StatusPanel(n); }

  testsupport::TempFolder data_{"quizdata"};
  Reader reader_;
  store::QuizQuestionFile questions_;
};

TEST_F(QuizTest, TwoPlayersPlayToAWinAndStartAgain) {
  reader_.ChooseMenu("menuViewQuiz");
  Settle();
  ASSERT_EQ(Quiz().Screen(), views::kQuizPlayers);
  EXPECT_EQ(reader_.CurrentDocument().DocType, views::kQuizPlayers);
  Click(kTwoPlayers);
  EXPECT_TRUE(Box(2).isVisible());
  EXPECT_FALSE(Box(3).isVisible());
  TypeInto(Box(1), QString::fromUtf8("Amélie"));
  TypeInto(Box(2), QString::fromUtf8("Ωmar"));  // no such letter in the names' code page
  reader_.Window().grab().save("/tmp/e2e-quiz-players.png");
  Click(kBegin);
  ASSERT_EQ(Quiz().Screen(), views::kQuizBoard);
  EXPECT_EQ(Game().Player(1).name, "Am\xe9lie");
  EXPECT_EQ(Game().Player(2).name, "?mar");
  EXPECT_EQ(reader_.App().settings().PlayerNames[1], "?mar");
  EXPECT_EQ(reader_.App().settings().PlayerCount, 2);

  // Hovering a cell names its category, level and the player; the page shows its hover band there.
  QTest::mouseMove(&Page(), Centre(2));
  Settle();
  EXPECT_EQ(Panel(1), QString::fromUtf8(common::LoadResString(500 + Game().Cell(2).category).data()));
  EXPECT_EQ(Panel(2), QString::fromUtf8(common::LoadResString(510 + Game().Cell(2).level).data()));
  EXPECT_EQ(Panel(3), QString::fromUtf8("joueur : Amélie"));
  EXPECT_EQ(Page().cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(&Page(), Centre(4));  // no neighbour
  Settle();
  EXPECT_EQ(Panel(1), "");
  EXPECT_NE(Page().cursor().shape(), Qt::PointingHandCursor);

  // The question is printed over its page, the player named above it.
  Click(Centre(2));
  ASSERT_EQ(Quiz().Screen(), views::kQuizQuestion);
  const QImage asked = Page().grab().toImage().convertToFormat(QImage::Format_RGB32);
  asked.save("/tmp/e2e-quiz-question.png");
  const QImage page = QImage(QString("%1/cd1/media/bmp/quiz_fr.dbi").arg(SAMPLE_OUT)).copy(0, 0, 611, 386);
  const QRect question(230, 40, 270, 60), answers(265, 185, 235, 140);
  EXPECT_NE(asked.copy(question), page.convertToFormat(QImage::Format_RGB32).copy(question));
  EXPECT_NE(asked.copy(answers), page.convertToFormat(QImage::Format_RGB32).copy(answers));
  // A wrong answer gives the turn to the second player, who passes it back.
  Answer(2, false);
  EXPECT_EQ(Quiz().Screen(), views::kQuizBoard);
  EXPECT_EQ(Game().Player(1).cell, 1);
  EXPECT_EQ(Game().Current(), 2);
  EXPECT_EQ(Panel(3), "joueur : ?mar");
  const store::QuizCell& pass = Game().Cell(store::kQuizPassButton);
  Click(QPoint(pass.x + pass.width / 2, pass.y + pass.height / 2));
  EXPECT_EQ(Game().Current(), 1);

  // Right answers keep the turn.
  for (int cell : {2, 3, 18}) Play(cell);
  EXPECT_EQ(Game().Player(1).cell, 18);
  EXPECT_EQ(Game().Current(), 1);
  Page().grab().save("/tmp/e2e-quiz-board.png");

  // Broken off for the start page, then resumed: "No" keeps the game.
  reader_.ChooseMenu("menuViewHome");
  Settle();
  EXPECT_EQ(Quiz().Screen(), 0);
  EXPECT_FALSE(reader_.Window().Surface()->findChild<QTimer*>("QuizTimer")->isActive());
  testsupport::WhenModalOpens([](QWidget* box) {
    static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
  });
  reader_.ChooseMenu("menuViewQuiz");
  Settle();
  ASSERT_EQ(Quiz().Screen(), views::kQuizBoard);
  EXPECT_EQ(Game().Player(1).cell, 18);

  QTimer& ambient = *reader_.Window().Surface()->findChild<QTimer*>("QuizTimer");
  EXPECT_TRUE(ambient.isActive());

  // A new size while a question is open: the board comes back, the question is dropped.
  Click(Centre(23));
  ASSERT_EQ(Quiz().Screen(), views::kQuizQuestion);
  reader_.ResizeWindow(QSize(940, 700));
  Settle();
  EXPECT_EQ(Quiz().Screen(), views::kQuizBoard);
  EXPECT_EQ(Page().size(), QSize(611, 386));
  EXPECT_EQ(Game().Player(1).cell, 18);
  EXPECT_EQ(Game().Current(), 1);

  for (int cell : {23, 38, 43, 58}) Play(cell);
  Play(59);
  ASSERT_EQ(Quiz().Screen(), views::kQuizWinner);
  EXPECT_EQ(reader_.CurrentDocument().DocType, views::kQuizWinner);
  EXPECT_FALSE(Game().UnderWay());
  Page().grab().save("/tmp/e2e-quiz-winner.png");

  Click(kNewGame);
  ASSERT_EQ(Quiz().Screen(), views::kQuizPlayers);
  EXPECT_EQ(Game().Player(1).cell, 1);
  EXPECT_EQ(Game().Current(), 1);
  EXPECT_EQ(Box(1).text(), QString::fromUtf8("Amélie"));
}

// "Yes" to a new game resets nothing while the question is asked: the tokens
// go back to the start on the player screen.
TEST_F(QuizTest, ANewGameResetsTheTokensOnlyAtThePlayerScreen) {
  reader_.ChooseMenu("menuViewQuiz");
  Settle();
  Click(QPoint(250, 183));  // one player
  Click(kBegin);
  ASSERT_EQ(Quiz().Screen(), views::kQuizBoard);
  Play(2);
  // Alone, a wrong answer and the pass button leave the turn where it was.
  Play(3, false);
  EXPECT_EQ(Game().Current(), 1);
  const store::QuizCell& pass = Game().Cell(store::kQuizPassButton);
  Click(QPoint(pass.x + pass.width / 2, pass.y + pass.height / 2));
  EXPECT_EQ(Game().Current(), 1);
  ASSERT_EQ(Game().Player(1).cell, 2);

  int cellWhileAsked = 0;
  testsupport::WhenModalOpens([&](QWidget* box) {
    cellWhileAsked = Game().Player(1).cell;
    static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
  });
  reader_.ChooseMenu("menuViewQuiz");
  Settle();
  EXPECT_EQ(cellWhileAsked, 2);
  ASSERT_EQ(Quiz().Screen(), views::kQuizPlayers);
  EXPECT_EQ(Game().Player(1).cell, 1);
  EXPECT_TRUE(Box(1).isVisible());
  EXPECT_FALSE(Box(2).isVisible());
}

TEST_F(QuizTest, ADamagedBoardKeepsTheQuizShut) {
  // A board cut short: the quiz says so and nothing is shown.
  const fs::path board = data_.path() / "data" / store::kQuizBoardFile;
  fs::resize_file(board, 600);
  bool told = false;
  testsupport::WhenModalOpens([&told](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text().contains("quiz ne peut pas");
    static_cast<QMessageBox*>(box)->accept();
  });
  reader_.ChooseMenu("menuViewQuiz");
  Settle();
  EXPECT_TRUE(told);
  EXPECT_EQ(Quiz().Screen(), 0);
  EXPECT_EQ(Quiz().Game(), nullptr);
}

}  // namespace
}  // namespace e2e
