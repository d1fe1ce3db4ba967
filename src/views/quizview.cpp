/*
 * Runs the quiz in the page area. On first use it loads the board and the questions. It then
 * switches between two kinds of screen: hyperpages built from resource strings (title, question,
 * player entry, winner), and the board and feedback pictures drawn into HyperOut. Activities,
 * pointer events and name edits are routed into the QuizGame. Board screens live in the off-screen
 * image shown_, which the event filter paints from; hover and pressed looks are copied in from
 * bands of picture_, and tokens are stamped with a mask and figure pair. screen_ decides which
 * pointer events act and what PaintOverPage prints, and Leave clears it all. Connect must come
 * first, because loading calls hooks_.dataFolder.
 */
#include "views/quizview.h"

#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <random>

#include "common/cp1252.h"
#include "common/letters.h"
#include "common/stringtable.h"
#include "media/dbipicture.h"
#include "store/storeerror.h"
#include "views/hyperpageview.h"

namespace views {
namespace {

using activities::QuizPoint;
constexpr int kWidth = activities::kQuizBoardWidth;
constexpr int kHeight = activities::kQuizBoardHeight;
constexpr int kTokenWidth = 16;
constexpr int kTokenHeight = 32;
constexpr int kAmbientMs = 9000;
constexpr int kTextSize = 12;

QString ResText(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }
QString FromCp1252(std::string_view text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

// The engine is shared, so every copy of the returned function draws from one sequence. A count of
// 3 gives 0, 1 or 2; count must be at least 1 for the distribution's range to be valid.
activities::QuizGame::Random TimeSeededRandom() {
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine](int count) { return std::uniform_int_distribution<int>(0, count - 1)(*engine); };
}

QFont TextFont(int points, bool bold) {
  QFont font("Arial");
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// Prints word by word from (x, y), each word's top at the line's top; a word
// that would pass the right edge starts a new line, unless it is the first.
void PrintWrapped(QPainter& painter, std::string_view cp1252, int x, int y, int right) {
  const QFontMetrics metrics(painter.font());
  const QStringList words = FromCp1252(common::TrimBlanks(cp1252)).split(' ');
  int cx = x;
  for (const QString& word : words) {
    const int width = metrics.horizontalAdvance(word);
    // Testing cx > x keeps the first word of a line even when it alone is too wide. At x = 230 and
    // right = 500, a 300-pixel word stays on its line instead of leaving an empty line above it.
    if (cx > x && cx + width > right) {
      cx = x;
      y += metrics.height();
    }
    painter.drawText(QPoint(cx, y + metrics.ascent()), word);
    // The advance includes a trailing blank, so the next word starts one space after this one.
    cx += metrics.horizontalAdvance(word + ' ');
  }
}

// Four pawns of 16 × 32 side by side: the mask white where a pawn stands on
// black, the figure coloured on white, so that OR then AND puts it on any page.
void DrawPawns(QImage& image, bool mask) {
  const QColor colours[] = {QColor(210, 40, 40), QColor(40, 90, 220), QColor(30, 160, 60), QColor(240, 200, 30)};
  image.fill(mask ? Qt::black : Qt::white);
  QPainter p(&image);
  for (int i = 0; i < activities::kQuizMaxPlayers; ++i) {
    const int left = i * kTokenWidth;
    p.setPen(mask ? QPen(Qt::white) : QPen(Qt::black));
    p.setBrush(mask ? QColor(Qt::white) : colours[i]);
    // Head, tapered body and base, all inside one 16 × 32 cell; for pawn i the cell starts at x =
    // 16 × i.
    p.drawEllipse(QRect(left + 4, 1, 8, 8));
    p.drawPolygon(QPolygon({QPoint(left + 5, 10), QPoint(left + 10, 10), QPoint(left + 13, 26), QPoint(left + 2, 26)}));
    p.drawRect(QRect(left + 1, 26, 13, 4));
  }
}

}  // namespace

QuizView::QuizView(const ViewContext& context, HyperPageView& page)
    : context_(context), page_(page), random_(TimeSeededRandom()),
      maske_(kTokenWidth * activities::kQuizMaxPlayers, kTokenHeight, QImage::Format_RGB32),
      figur_(maske_.size(), QImage::Format_RGB32) {
  // Both images hold one cell per player: the mask is white shapes on black, the figure coloured
  // shapes on white.
  DrawPawns(maske_, true);
  DrawPawns(figur_, false);
  timer_ = new QTimer(&context_.surface);  // a control of the main window, as the clocks of the form are
  timer_->setObjectName("QuizTimer");
  timer_->setInterval(kAmbientMs);
  connect(timer_, &QTimer::timeout, this, &QuizView::QuizTimer);
  // HyperOut's painting and mouse input pass through eventFilter. The name boxes are filtered only
  // so that their text is selected when they get focus.
  Out().installEventFilter(this);
  for (int i = 1; i <= activities::kQuizMaxPlayers; ++i) {
    QLineEdit& box = NameBox(i);
    box.installEventFilter(this);
    connect(&box, &QLineEdit::textChanged, this, [this, i](const QString& text) { NameEdited(i, text); });
  }
  // The hook lets the question and winner texts be printed over the hyperpage that shows those
  // screens.
  page_.SetPaintHook([this](QPainter& painter) { PaintOverPage(painter); });
}

QuizView::~QuizView() = default;

void QuizView::Connect(QuizHooks hooks, QuizSettings settings) {
  hooks_ = std::move(hooks);
  settings_ = settings;
}

QFrame& QuizView::Out() const { return context_.Control<QFrame>("HyperOut"); }

QLineEdit& QuizView::NameBox(int player) const {
  return context_.Control<QLineEdit>(QString("SpielerName%1").arg(player).toLatin1().constData());
}

// The board and the questions are read when the quiz is first asked for; a
// missing or damaged board keeps the quiz shut rather than drawing garbage.
bool QuizView::EnsureLoaded() {
  if (game_) return true;
  try {
    const std::string folder = hooks_.dataFolder();
    board_ = store::ReadQuizBoard(folder);
    questions_ = store::QuizQuestionFile(folder);
  } catch (const store::StoreError&) {
    board_.reset();
    QMessageBox::warning(context_.surface.window(), ResText(common::kStrTitle), ResText(common::kStrQuizCannotStart));
    return false;
  }
  // game_ is set only after both reads succeed, so a failed load is tried again on the next call.
  // The lambda calls random_ at draw time, so a later SetRandom still reaches the game.
  game_ = std::make_unique<activities::QuizGame>(*board_, [this](int count) { return random_(count); });
  // The saved count and names are applied only here, when the game is first created.
  if (settings_.count) game_->SetPlayerCount(*settings_.count);
  for (int i = 1; settings_.names && i <= activities::kQuizMaxPlayers; ++i)
    game_->SetName(i, common::Utf8ToCp1252Lossy((*settings_.names)[std::size_t(i - 1)]));
  return true;
}

void QuizView::StartQuiz() {
  if (!EnsureLoaded()) return;
  if (game_->UnderWay()) {
    const auto answer =
        QMessageBox::question(context_.surface.window(), ResText(common::kStrTitle),
                              ResText(common::kStrQuizAskRestart),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    // Cancel leaves everything as it is, No returns to the running board, and Yes falls through to
    // a new player entry.
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::No) return hooks_.showQuiz(kQuizBoard);
  }
  hooks_.showQuiz(kQuizPlayers);
}

void QuizView::RunActivity(int number) {
  // Starting is checked before loading, because StartQuiz loads for itself.
  if (number == 6 || number == 120) return StartQuiz();
  if (!EnsureLoaded()) return;
  if (number == 100) ShowQuizBoard();
  // The three answer activities act only on the question screen: 111 answers choice 2.
  if (number >= 110 && number <= 112 && screen_ == kQuizQuestion) Answer(number - 109);
  // 115 to 118 give counts 1 to 4; for example, 117 gives three players.
  if (number >= 115 && number <= 118) SetPlayerCount(number - 114);
  if (number == 119) {
    game_->Begin();
    ShowQuizBoard();
  }
}

void QuizView::Enter(const store::DocumentRecord& document) {
  if (!EnsureLoaded()) return;
  // The board, title, question and player screens (100 to 103) close the search tool; winner and
  // feedback do not.
  if (document.DocType <= kQuizPlayers && hooks_.closeSearchTool) hooks_.closeSearchTool();
  switch (document.DocType) {
    case kQuizPlayers: ShowPlayerEntry(); break;
    // Only a new size brings these back: they stay as they are.
    case kQuizWinner:
    case kQuizFeedback: Refresh(document); break;
    default: ShowQuizBoard(); break;  // an open question is dropped
  }
}

void QuizView::Leave() {
  context_.sounds.StopAllSounds();
  page_.Leave();
  boardShown_ = false;
  shown_ = QImage();
  picture_ = QImage();
  for (int i = 1; i <= activities::kQuizMaxPlayers; ++i) NameBox(i).hide();
  timer_->stop();
  // Setting 0 stops PaintOverPage, the timer sound and the pointer handling from acting outside
  // the quiz.
  screen_ = 0;
  if (hooks_.fillKeywordList) hooks_.fillKeywordList();
}

void QuizView::Refresh(const store::DocumentRecord& document) { page_.Refresh(document); }

void QuizView::SetScreen(int type) {
  screen_ = type;
  if (hooks_.setDocType) hooks_.setDocType(type);
}

store::DocumentRecord QuizView::QuizDocument(int type) const {
  // Only the title and the type are set; every other field keeps its default.
  store::DocumentRecord document;
  document.Title = "Quiz";
  document.DocType = static_cast<std::uint8_t>(type);
  return document;
}

void QuizView::ShowHyperpage(int type, int script) {
  // Cleared first so the event filter leaves HyperOut's painting to the hyperpage.
  boardShown_ = false;
  SetScreen(type);
  store::DocumentRecord document = QuizDocument(type);
  document.Body = *common::Utf8ToCp1252(common::LoadResString(script));
  page_.Enter(document);
}

void QuizView::ShowQuizBoard() {
  // The page is left and refreshed with a board document so the hyperpage does not stay behind the
  // board. The board picture is then reloaded on every call.
  page_.Leave();
  page_.Refresh(QuizDocument(kQuizBoard));
  context_.surface.update();
  picture_ = media::LoadDbiPicture(context_.media.BitmapFolder, "quiz_sf").convertToFormat(QImage::Format_RGB32);
  for (int i = 1; i <= activities::kQuizMaxPlayers; ++i) NameBox(i).hide();
  boardShown_ = true;
  // -1 matches no hit, so the next mouse move always sets a fresh hover look.
  hovered_ = -1;
  Out().unsetCursor();
  Out().setEnabled(true);
  Out().show();
  SetScreen(kQuizBoard);
  DrawQuizBoard();
  // Every 9 seconds QuizTimer may play an ambient sound while the board is shown.
  timer_->start();
}

void QuizView::DrawQuizBoard() {
  // The top band of picture_ is the plain board; tokens are drawn over a fresh copy each time. The
  // painter is scoped so it ends before the repaint.
  shown_ = picture_.copy(0, 0, kWidth, kHeight);
  {
    QPainter painter(&shown_);
    DrawPlayerTokens(painter);
  }
  Out().update();
}

void QuizView::DrawPlayerTokens(QPainter& painter) const {
  const int count = game_->PlayerCount();
  // All tokens are drawn before any name, so no later token covers a name.
  for (int i = 1; i <= count; ++i) DrawToken(painter, i, game_->TokenPosition(i));
  for (int i = 1; i <= count; ++i) {
    // The current player's name is 10 point bold; the others are 8 point.
    painter.setFont(TextFont(i == game_->Current() ? 10 : 8, i == game_->Current()));
    const QFontMetrics metrics(painter.font());
    const QString name = FromCp1252(game_->Player(i).name);
    const QPoint at = [&] {
      const QuizPoint p = activities::QuizGame::NamePosition(game_->TokenPosition(i), metrics.horizontalAdvance(name),
                                                             metrics.height());
      return QPoint(p.x, p.y + metrics.ascent());
    }();
    painter.setPen(Qt::black);
    // Black first, then white one pixel down and right, which gives the name a dark shadow.
    painter.drawText(at, name);
    painter.setPen(Qt::white);
    painter.drawText(at + QPoint(1, 1), name);
  }
}

void QuizView::DrawToken(QPainter& painter, int player, QuizPoint at) const {
  // Player 3's cell spans x = 32 to 47 of both images.
  const QRect cell((player - 1) * kTokenWidth, 0, kTokenWidth, kTokenHeight);
  // OR with the mask turns the pawn's area white and leaves the board around it unchanged. AND
  // with the figure then colours that area, while the figure's white surround leaves the board
  // untouched.
  painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  painter.drawImage(QPoint(at.x, at.y), maske_, cell);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(QPoint(at.x, at.y), figur_, cell);
  // Restored so that the names drawn next blend normally.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Band 0 is the page, 1 the hover look, 2 the pressed look.
void QuizView::CopyBand(int record, int band) {
  const store::QuizCell& c = game_->Cell(record);
  const QRect target(c.x, c.y, c.width, c.height);
  {
    QPainter painter(&shown_);
    // Bands are stacked below each other, each kHeight tall. The pressed look of a cell at y = 50
    // is read from y = 50 + 2 × kHeight, and only that cell is repainted.
    painter.drawImage(target.topLeft(), picture_, target.translated(0, band * kHeight));
  }
  Out().update(target);
}

void QuizView::ShowPlayerStatus() {
  hooks_.setStatusPanel(3, "joueur : " + FromCp1252(game_->CurrentPlayer().name));
}

void QuizView::BoardMouseMove(QPoint at) {
  const int hit = game_->HitQuizCell(at.x(), at.y());
  if (hit == hovered_) return;
  // The cell left behind gets its plain look back before the new hover is drawn.
  if (hovered_ > 0) CopyBand(hovered_, 0);
  hovered_ = hit;
  if (hit == -1) {
    Out().unsetCursor();
    hooks_.setStatusPanel(1, {});
    hooks_.setStatusPanel(2, {});
    return;
  }
  CopyBand(hit, 1);
  Out().setCursor(Qt::PointingHandCursor);
  // Hits above the cell count are the buttons: they get the hover look and cursor but no category
  // or level texts.
  if (hit > store::kQuizCells) return;
  const store::QuizCell& cell = game_->Cell(hit);
  // Category and level are offsets from the first string of their kind.
  hooks_.setStatusPanel(1, ResText(common::kStrQuizCategory + cell.category));
  hooks_.setStatusPanel(2, ResText(common::kStrQuizLevel + cell.level));
  ShowPlayerStatus();
}

void QuizView::BoardMouseUp(QPoint at) {
  // The action follows the cell under the release, not the one that was pressed.
  const int hit = game_->HitQuizCell(at.x(), at.y());
  if (hit <= 0) return;
  if (hit == store::kQuizTitleButton) {
    context_.sounds.PlayClick();
    ShowQuizTitle();
  } else if (hit == store::kQuizPassButton) {
    context_.sounds.PlayEffect("fxpoof");
    NextPlayer();
  } else {
    context_.sounds.PlayClick();
    // Reset because the question page is about to replace the board.
    hovered_ = -1;
    game_->Choose(hit);
    ShowQuizQuestion();
  }
}

void QuizView::NextPlayer() {
  // The board is redrawn so that the new current player's name is shown large.
  game_->NextPlayer();
  DrawQuizBoard();
  hovered_ = -1;
  Out().unsetCursor();
  ShowPlayerStatus();
}

void QuizView::ShowQuizTitle() { ShowHyperpage(kQuizTitle, common::kStrQuizTitlePage); }

void QuizView::ShowQuizQuestion() {
  // Cleared before the page is shown, so a paint before the new question is read prints nothing of
  // the old one.
  question_ = {};
  ShowHyperpage(kQuizQuestion, common::kStrQuizQuestionPage);
  question_ = questions_.ReadQuestion(game_->PickQuestion());
  Out().update();
}

void QuizView::DrawQuestion(QPainter& painter) const {
  if (question_.IsEmpty()) return;
  painter.setPen(Qt::black);
  painter.setFont(TextFont(kTextSize, true));
  PrintWrapped(painter, game_->CurrentPlayer().name + ", votre question :", 230, 40, 500);
  painter.setFont(TextFont(kTextSize, false));
  PrintWrapped(painter, question_.question, 230, 70, 500);
  // The three answers start at x = 265 and y = 185, 245 and 305.
  for (int i = 1; i <= 3; ++i) PrintWrapped(painter, question_.answers[std::size_t(i - 1)], 265, i * 60 + 125, 500);
}

void QuizView::PaintOverPage(QPainter& painter) const {
  if (screen_ == kQuizQuestion) DrawQuestion(painter);
  // Only the winner screen gets the congratulation line, with the current player's name.
  if (screen_ != kQuizWinner) return;
  painter.setPen(Qt::black);
  painter.setFont(TextFont(kTextSize, false));
  PrintWrapped(painter, "Bravo, " + game_->CurrentPlayer().name + ". F\xe9licitations !  Une autre partie ?", 290, 175,
               500);
}

void QuizView::Answer(int k) {
  // k is 1 to 3, as given by activities 110 to 112.
  const activities::QuizAnswer outcome = game_->Answer(k, question_);
  if (outcome == activities::QuizAnswer::Wrong) {
    AnswerWrong();
  } else {
    AnswerRight(outcome);
  }
}

// The feedback picture stands only until the board is loaded again; its
// sound goes on playing.
void QuizView::ShowFeedback(const char* picture) {
  page_.Leave();
  page_.Refresh(QuizDocument(kQuizFeedback));
  SetScreen(kQuizFeedback);
  // Set so the event filter paints the feedback picture from shown_.
  boardShown_ = true;
  shown_ = media::LoadDbiPicture(context_.media.BitmapFolder, picture)
               .convertToFormat(QImage::Format_RGB32)
               .copy(0, 0, kWidth, kHeight);
  Out().show();
  Out().update();
}

void QuizView::AnswerRight(activities::QuizAnswer outcome) {
  // The board or winner screen is shown right after the feedback picture; the "quizyes" sound
  // keeps playing.
  ShowFeedback("quiz_yes");
  context_.sounds.PlayEffect("quizyes");
  if (outcome == activities::QuizAnswer::Won) {
    ShowQuizWinner();
  } else {
    ShowQuizBoard();
  }
}

void QuizView::AnswerWrong() {
  ShowFeedback("quiz_no");
  {
    QPainter painter(&shown_);
    painter.setPen(Qt::black);
    painter.setFont(TextFont(kTextSize, false));
    const std::uint8_t right = question_.right;
    // The right answer is printed on the feedback picture only when its number is 1 to 3; any
    // other value prints nothing.
    if (right >= 1 && right <= 3) PrintWrapped(painter, question_.answers[right - 1u], 225, 165, 580);
  }
  context_.sounds.PlayEffect("quizno");
  // The board comes back before the turn passes, so NextPlayer redraws it with the next player
  // marked.
  ShowQuizBoard();
  NextPlayer();
}

void QuizView::ShowQuizWinner() {
  ShowHyperpage(kQuizWinner, common::kStrQuizWinnerPage);
  context_.sounds.PlayEffect("quizwn");
}

void QuizView::ShowPlayerEntry() {
  ShowHyperpage(kQuizPlayers, common::kStrQuizPlayerPage);
  // Tokens go back to the start when names are entered for a new game.
  game_->ResetTokens();
  const QPoint origin = Out().pos();
  for (int i = 1; i <= activities::kQuizMaxPlayers; ++i) {
    QLineEdit& box = NameBox(i);
    box.setText(FromCp1252(game_->Player(i).name));
    // Boxes are placed relative to HyperOut's position, 40 pixels apart: player 1 at 173 and
    // player 4 at 293 below its top.
    box.move(origin + QPoint(280, i * 40 + 133));
  }
  ShowNameBoxes();
  NameBox(1).setFocus();
  Out().update();
  context_.sounds.PlayBackgroundSound("quizth");
}

void QuizView::ShowNameBoxes() {
  for (int i = 1; i <= activities::kQuizMaxPlayers; ++i) {
    QLineEdit& box = NameBox(i);
    box.setVisible(i <= game_->PlayerCount());
    // Raised so the boxes sit above HyperOut.
    box.raise();
  }
}

void QuizView::SetPlayerCount(int count) {
  Out().setEnabled(true);
  game_->SetPlayerCount(count);
  if (settings_.count) *settings_.count = count;
  ShowNameBoxes();
  // Focus goes to the last box made visible; for example, a count of 3 focuses box 3.
  NameBox(count).setFocus();
}

// Kept as typed, but in the code page of the names: what it cannot hold becomes "?".
void QuizView::NameEdited(int player, const QString& text) {
  // Edits before the game exists are ignored, such as text set while the view is still being
  // built.
  if (!game_) return;
  game_->SetName(player, common::Utf8ToCp1252Lossy(text.toStdString()));
  // The saved name is the converted one, so a character the code page cannot hold is saved as "?".
  if (settings_.names) (*settings_.names)[std::size_t(player - 1)] = common::Cp1252ToUtf8(game_->Player(player).name);
  Out().update();
}

void QuizView::QuizTimer() {
  // PlayEffectNoStop is used so an ambient sound does not stop what is already playing.
  if (screen_ == kQuizBoard) context_.sounds.PlayEffectNoStop("quizfx" + std::to_string(game_->AmbientSound()));
}

bool QuizView::eventFilter(QObject* watched, QEvent* event) {
  // Only the name boxes reach here besides HyperOut. Returning false lets the box handle focus as
  // usual after all its text is selected.
  if (event->type() == QEvent::FocusIn && watched != &Out()) {
    static_cast<QLineEdit*>(watched)->selectAll();
    return false;
  }
  // HyperOut's own handling is replaced only while it shows shown_; on hyperpage screens every
  // event passes through.
  if (watched != &Out() || !boardShown_ || shown_.isNull()) return false;
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(&Out());
      const QRect dirty = static_cast<QPaintEvent*>(event)->rect();
      // Only the part that needs repainting is copied; returning true skips the frame's own
      // painting.
      painter.drawImage(dirty.topLeft(), shown_, dirty);
      return true;
    }
    case QEvent::MouseMove:
      if (screen_ == kQuizBoard) BoardMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::MouseButtonPress:
      if (screen_ == kQuizBoard && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && hovered_ > 0)
        CopyBand(hovered_, 2);
      return true;
    case QEvent::MouseButtonRelease:
      if (screen_ == kQuizBoard && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        BoardMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    default:
      return false;
  }
}

}  // namespace views
