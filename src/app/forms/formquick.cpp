/*
 * Builds the quick search dialog at a fixed size, its box starting with the letter typed over the
 * main window. "Mot-clé" passes the text to `findDocument_`; on true the outcome becomes kDocument
 * and the dialog is accepted. Otherwise `ask_` is asked whether to search the full text instead.
 * "Texte intégral" sets kFullText and accepts; Annuler rejects, leaving kCancelled.
 */
#include "app/forms/formquick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/forms/okcancel.h"
#include "app/resstring.h"

namespace app {
namespace {

// Every button sits in one row at y 86 with height 26; only x and width differ.
QPushButton* Button(const char* caption, const char* name, int x, int width, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(x, 86, width, 26);
  return button;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint keeps a title bar without a close box.
FormQuick::FormQuick(const QString& letter, std::function<bool(const QString&)> findDocument, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      findDocument_(std::move(findDocument)),
      ask_(OkCancelQuestion(this)),
      word_(new QLineEdit(letter, this)) {
  setObjectName("FormQuick");
  setWindowTitle("Recherche rapide");
  setModal(true);
  setFixedSize(484, 120);  // 7260 x 1800 twips; QDialog centres itself over its parent when shown
  auto* prompt = new QLabel(
      "Veuillez saisir le mot recherché, sans vous soucier des éventuelles majuscules. Si vous souhaitez "
      "exécuter une recherche par mot-clé, vous pouvez saisir uniquement les premières lettres du mot.",
      this);
  prompt->setObjectName("Label1");
  prompt->setWordWrap(true);
  prompt->setGeometry(8, 6, 468, 44);
  word_->setObjectName("Stichwort");
  word_->setAccessibleName("Mot recherché");
  word_->setGeometry(8, 54, 468, 24);
  word_->setFocus();
  auto* keyword = Button("&Mot-clé", "btnOK", 188, 96, this);
  // As the default button, "Mot-clé" is what Enter triggers.
  keyword->setDefault(true);
  connect(keyword, &QPushButton::clicked, this, &FormQuick::LookUpKeyword);
  connect(Button("&Texte intégral", "ftrGO", 288, 104, this), &QPushButton::clicked, this,
          &FormQuick::SearchFullText);
  connect(Button("&Annuler", "btnCnancel", 396, 80, this), &QPushButton::clicked, this, &QDialog::reject);
}

void FormQuick::SetAsk(std::function<bool(const QString&)> ask) { ask_ = std::move(ask); }

QString FormQuick::Text() const { return word_->text(); }

void FormQuick::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // QDialog gives the box the focus as the Tab key would, which selects the
  // letter; the user goes on typing after it instead of over it.
  if (visible) word_->end(false);
}

void FormQuick::LookUpKeyword() {
  if (findDocument_(Text())) {
    outcome_ = Outcome::kDocument;
    accept();
  } else if (ask_(ResString(common::kStrAskFullText))) {
    SearchFullText();
  }
}

void FormQuick::SearchFullText() {
  outcome_ = Outcome::kFullText;
  accept();
}

}  // namespace app
