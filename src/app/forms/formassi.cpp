/*
 * Builds the five-step search assistant: a tab strip and a stack of frames, one per step, kept in
 * step by SelectStep. SelectStep enables Précédent and Suivant, picks the default button and the
 * focus, and sets the title. Steps run from 1 to 5 and map to tab and frame index step - 1. Load
 * fills the widgets and both trees from the AssiStart, and Finish copies the choices into choice_
 * and accepts. In keyword mode the buttons skip step 3. Help and the restart question go through
 * callbacks that SetHelp and SetAsk can replace; the question defaults to OkCancelQuestion.
 */
#include "app/forms/formassi.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "app/forms/okcancel.h"
#include "app/forms/selectinglineedit.h"
#include "app/resstring.h"
#include "app/treefill.h"

namespace app {
namespace {

// Each step's tab caption is also the heading of its frame.
constexpr const char* kHeadings[FormAssi::kSteps] = {"Mot recherché", "Méthode de recherche",
                                                     "Autres mots recherchés", "Thème", "Média"};
constexpr int kFrameWidth = 477;
constexpr int kTextWidth = kFrameWidth - 16;
// Step 3 shows its texts right of the tick or cross.
constexpr int kMoreLeft = 52;
constexpr int kMoreWidth = kFrameWidth - kMoreLeft - 8;
constexpr double kSmallestTabPoints = 6;


// A null name keeps the widget's default object name.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& where) {
  if (name) widget->setObjectName(name);
  widget->setGeometry(where);
  return widget;
}

QLabel* Text(const char* text, QWidget* parent, const QRect& where, const char* name = nullptr) {
  auto* label = Placed(new QLabel(text, parent), name, where);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* Mark(bool ok, QWidget* parent, const char* name) {
  // Both marks of step 3 sit at the same place (8, 44), and SelectStep shows only one of them.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ok ? QColor(0, 150, 40) : QColor(200, 20, 20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (ok) {
    const QPointF tick[] = {{6, 17}, {13, 25}, {26, 7}};
    painter.drawPolyline(tick, 3);
  } else {
    painter.drawLine(8, 8, 24, 24);
    painter.drawLine(24, 8, 8, 24);
  }
  auto* label = Placed(new QLabel(parent), name, {8, 44, 32, 32});
  label->setPixmap(pixmap);
  return label;
}

// Shortened captions would hide which step is which, so the font shrinks
// instead until all five fit the strip's width.
void FitCaptions(QTabBar& tabs) {
  tabs.setUsesScrollButtons(false);
  QFont font = tabs.font();
  // Shrinks the font half a point at a time until the captions fit the width that Placed gave the
  // strip, or until the font reaches 6 points; at that floor the strip may still be too wide.
  while (tabs.sizeHint().width() > tabs.width() && font.pointSizeF() > kSmallestTabPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    tabs.setFont(font);
  }
}

}  // namespace

FormAssi::FormAssi(const AssiStart& start, const std::vector<store::TreeRecord>& themes,
                   const std::vector<store::TreeRecord>& media, const QList<QIcon>& images, QWidget* parent)
    : QDialog(parent),
      start_(start),
      ask_(OkCancelQuestion(this)),
      tabs_(Placed(new QTabBar(this), "Tabs", {6, 6, kFrameWidth, 26})),
      frames_(Placed(new QStackedWidget(this), "Frames", {6, 34, kFrameWidth, 244})) {
  setObjectName("FormAssi");
  setModal(true);
  setFixedSize(489, 328);  // 7335 x 4920 twips; QDialog centres itself over its parent when shown
  // A clicked tab keeps the focus when its step has no box to type in.
  tabs_->setFocusPolicy(Qt::StrongFocus);
  for (const char* heading : kHeadings) tabs_->addTab(heading);
  FitCaptions(*tabs_);
  // Frames must be added in step order, because AddFrame takes its heading and its name from the
  // number of frames already there.
  AddStepOne();
  AddStepTwo();
  AddStepThree();
  tree_ = AddTreeStep("Sélectionnez le thème à parcourir :", "Tree");
  mediaTree_ = AddTreeStep("Sélectionnez le type de média à parcourir :", "mediaTree");
  AddButtons();
  // Tab indices run from 0 to 4, and steps from 1 to 5.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { SelectStep(index + 1); });
  // Connected before Load, so a start text placed in more_ already enables allWords_.
  connect(more_, &QLineEdit::textChanged, this,
          [this](const QString& more) { allWords_->setEnabled(!more.isEmpty()); });
  Load(themes, media, images);
  // Comes last, because SelectStep needs the buttons made in AddButtons.
  SelectStep(1);
}

void FormAssi::SetHelp(std::function<void(int)> showTopic) { showTopic_ = std::move(showTopic); }

void FormAssi::SetAsk(std::function<bool(const QString&)> ask) { ask_ = std::move(ask); }

QWidget* FormAssi::AddFrame() {
  auto* frame = new QFrame;
  frame->setObjectName(QString("Frame%1").arg(frames_->count() + 1));
  frame->setFrameShape(QFrame::NoFrame);
  auto* heading = Text(kHeadings[frames_->count()], frame, {8, 8, kTextWidth, 24});
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  heading->setFont(bold);
  frames_->addWidget(frame);
  return frame;
}

void FormAssi::AddStepOne() {
  QWidget* frame = AddFrame();
  Text("Veuillez saisir le mot recherché, sans vous soucier des éventuelles majuscules. Si votre recherche "
       "se limite aux mots-clés de l'encyclopédie, vous avez la possibilité de saisir uniquement les premières "
       "lettres du mot recherché. Ainsi, 'Ba' permettra de trouver l'article 'Bali' mais également l'article "
       "'Bateau'.",
       frame, {8, 40, kTextWidth, 96});
  word_ = Placed(new SelectingLineEdit(frame), "Stichwort", {8, 144, 300, 24});
  word_->setAccessibleName("Mot recherché");
}

void FormAssi::AddStepTwo() {
  QWidget* frame = AddFrame();
  Text("La recherche par mot-clé consulte l'index des mots-clés de l'encyclopédie et conduit directement à "
       "l'article consacré au mot recherché. La recherche en texte intégral parcourt le texte de tous les "
       "articles et trouve chacun de ceux où le mot apparaît ; elle permet aussi d'ajouter d'autres mots "
       "recherchés à l'étape suivante.",
       frame, {8, 40, kTextWidth, 112}, "Label3");
  keyword_ = Placed(new QRadioButton("&Recherche par mot-clé", frame), "optStich", {24, 160, 437, 24});
  fullText_ = Placed(new QRadioButton("R&echerche en texte intégral", frame), "optVoll", {24, 188, 437, 24});
  // Keyword search is the default; Load switches to full text only for a full-text start.
  keyword_->setChecked(true);
}

void FormAssi::AddStepThree() {
  QWidget* frame = AddFrame();
  more_ = Placed(new SelectingLineEdit(frame), "moreStich", {kMoreLeft, 88, 300, 24});
  allWords_ = Placed(new QCheckBox("L'article doit contenir tous les &mots recherchés", frame), "ftrAND",
                    {kMoreLeft, 172, kMoreWidth, 24});
  allWords_->setChecked(true);
  allWords_->setEnabled(false);
  // The two groups share positions (More1 and More3 are both at y 40); SelectStep shows one group
  // each time step 3 is entered.
  fullTextOnly_ = {Text("Dans la recherche en texte intégral, vous pouvez définir plusieurs mots-clés "
                        "supplémentaires. Séparez ces mots-clés par une virgule.",
                        frame, {kMoreLeft, 40, kMoreWidth, 44}, "More1"),
                   more_,
                   Text("Veuillez préciser si l'article doit contenir tous les mots recherchés ou seulement "
                        "l'un d'entre eux.",
                        frame, {kMoreLeft, 124, kMoreWidth, 44}, "More2"),
                   allWords_, Mark(true, frame, "moreOK")};
  keywordOnly_ = {Text("Cette fonction s'active uniquement lorsque vous effectuez une recherche en texte intégral.",
                       frame, {kMoreLeft, 40, kMoreWidth, 44}, "More3"),
                  Mark(false, frame, "moreKO")};
}

QTreeWidget* FormAssi::AddTreeStep(const char* prompt, const char* name) {
  QWidget* frame = AddFrame();
  Text(prompt, frame, {8, 40, kTextWidth, 20});
  auto* tree = Placed(new QTreeWidget(frame), name, {8, 64, kTextWidth, 172});
  tree->setHeaderHidden(true);
  tree->installEventFilter(this);
  return tree;
}

void FormAssi::AddButtons() {
  const auto button = [this](const char* caption, const char* name, int x) {
    return Placed(new QPushButton(caption, this), name, {x, 290, 74, 28});
  };
  connect(button("A&ide", "HelpMe", 6), &QPushButton::clicked, this, &FormAssi::Help);
  connect(button("&Annuler", "Command2", 84), &QPushButton::clicked, this, &QDialog::reject);
  connect(button("&Nouveau", "btnNeu", 162), &QPushButton::clicked, this, &FormAssi::Restart);
  previous_ = button("< &Précédent", "btnPrev", 253);
  next_ = button("&Suivant >", "btnNext", 331);
  finish_ = button("&Terminer", "btnOK", 409);
  connect(previous_, &QPushButton::clicked, this, &FormAssi::Previous);
  connect(next_, &QPushButton::clicked, this, &FormAssi::Next);
  connect(finish_, &QPushButton::clicked, this, &FormAssi::Finish);
}

void FormAssi::Load(const std::vector<store::TreeRecord>& themes, const std::vector<store::TreeRecord>& media,
                    const QList<QIcon>& images) {
  FillTree(*tree_, themes, images);
  FillTree(*mediaTree_, media, images);
  SelectStartNodes();
  // A start without full text only fills the word; the keyword button and the ticked allWords_
  // stay as they were built.
  if (!start_.textTab) {
    word_->setText(start_.suchMich);
    return;
  }
  // The full-text box holds the word and, after the first comma, the further words.
  fullText_->setChecked(true);
  allWords_->setChecked(start_.ftrMode == 0);
  // For example, "Bali, bateau, mer" gives the word "Bali" and the further words "bateau, mer"; an
  // ftrMode of 0 ticks allWords_.
  word_->setText(start_.ftrText.section(',', 0, 0).trimmed());
  more_->setText(start_.ftrText.section(',', 1).trimmed());
}

void FormAssi::SelectStartNodes() {
  SelectNode(*tree_, start_.themeNode);
  SelectNode(*mediaTree_, start_.mediaNode);
}

bool FormAssi::FullText() const { return fullText_->isChecked(); }

QTreeWidget* FormAssi::TreeOf(int step) const {
  // Only steps 4 and 5 have trees; other steps give null, which SelectStep and FocusOf test.
  if (step == 4) return tree_;
  return step == 5 ? mediaTree_ : nullptr;
}

QWidget* FormAssi::FocusOf(int step) const {
  switch (step) {
    case 1:
      return word_;
    case 2:
      return FullText() ? fullText_ : keyword_;
    case 3:
      // A keyword search has nothing to type at step 3, so nothing takes the focus and the clicked
      // tab keeps it.
      return FullText() ? more_ : nullptr;
    default:
      return TreeOf(step);
  }
}

void FormAssi::SelectStep(int step) {
  step_ = step;
  {
    const QSignalBlocker quiet(tabs_);
    // Blocked so that setting the tab does not re-enter SelectStep through currentChanged.
    tabs_->setCurrentIndex(step - 1);
  }
  frames_->setCurrentIndex(step - 1);
  previous_->setEnabled(step > 1);
  next_->setEnabled(step < kSteps);
  (step < kSteps ? next_ : finish_)->setDefault(true);
  if (step == 3) {
    // The mode is read when step 3 is entered; it can only change on step 2.
    for (QWidget* widget : fullTextOnly_) widget->setVisible(FullText());
    for (QWidget* widget : keywordOnly_) widget->setVisible(!FullText());
  }
  // The tree steps open the first top-level node so that its children show.
  if (QTreeWidget* tree = TreeOf(step); tree && tree->topLevelItemCount() > 0) tree->topLevelItem(0)->setExpanded(true);
  if (QWidget* focus = FocusOf(step)) focus->setFocus();
  setWindowTitle(ResString(common::kStrAssiCaption) + " " + QString::number(step) +
                 ResString(common::kStrAssiCaptionEnd));
}

// Keyword searches have no further words, so the buttons pass over step 3;
// its tab still shows why.
void FormAssi::Next() { SelectStep(step_ == 2 && !FullText() ? 4 : step_ + 1); }

// Mirrors Next: going back from step 4 lands on step 2 in keyword mode. The tab bar can still
// reach step 3 directly.
void FormAssi::Previous() { SelectStep(step_ == 4 && !FullText() ? 2 : step_ - 1); }

void FormAssi::Restart() {
  // A refusal leaves every field as it was.
  if (!ask_(ResString(common::kStrAssiAskRestart))) return;
  word_->clear();
  // Clearing more_ disables allWords_ again through the textChanged connection.
  more_->clear();
  SelectStartNodes();
  allWords_->setChecked(true);
  keyword_->setChecked(true);
  SelectStep(1);
}

void FormAssi::Help() {
  // Each step has its own topic, so step 3 shows kFirstHelpTopic + 2; without a callback the
  // button does nothing.
  if (showTopic_) showTopic_(kFirstHelpTopic + step_ - 1);
}

void FormAssi::Finish() {
  const QString more = more_->text();
  choice_.word = word_->text();
  choice_.fullText = FullText();
  // The word comes first, then the further words after one comma: "Bali" and "bateau, mer" give
  // "Bali,bateau, mer".
  choice_.searchText = more.isEmpty() ? choice_.word : choice_.word + ',' + more;
  // 0 asks for every word, 1 for any one of them.
  choice_.ftrMode = allWords_->isChecked() ? 0 : 1;
  choice_.themeNode = CurrentNode(*tree_, start_.themeNode);
  choice_.mediaNode = CurrentNode(*mediaTree_, start_.mediaNode);
  accept();
}

// Enter on a chosen node moves on, whichever button happens to be the default.
bool FormAssi::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == tree_ || watched == mediaTree_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // In the theme tree, Enter moves on to the media step; the media tree is the last step, so
      // Enter finishes there.
      watched == tree_ ? Next() : Finish();
      // Consumed so that the tree does not handle the key itself.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace app
