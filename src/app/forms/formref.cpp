/*
 * Builds the fixed-size dialog that sets the two exposé options, starting from the ExposeOptions
 * passed in. Options reads both check boxes back once the dialog is accepted. The notes box is
 * enabled only while the names box is checked, but its checked state is kept and returned either
 * way. OK accepts and Annuler rejects.
 */
#include "app/forms/formref.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace app {
namespace {

QPushButton* Button(const char* caption, const char* name, int x, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(x, 196, 96, 26);
  // Without auto-default, a focused button does not take over Enter, so Enter still goes to OK,
  // the one default button.
  button->setAutoDefault(false);
  return button;
}

// The geometry is relative to the parent, here the "Options" group box.
QCheckBox* Option(const char* caption, const char* name, int y, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setGeometry(12, y, 340, 22);
  box->setChecked(checked);
  return box;
}

}  // namespace

FormRef::FormRef(const favourites::ExposeOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("FormRef");
  setWindowTitle(QString::fromUtf8("Assistant Exposé"));
  setModal(true);
  setFixedSize(380, 232);
  auto* text = new QLabel(QString::fromUtf8("Cet assistant utilise l'arborescence des favoris pour créer un plan "
                                            "d'exposé. Sélectionnez ici les informations à afficher :"),
                          this);
  text->setObjectName("Label1");
  text->setWordWrap(true);
  text->setGeometry(8, 6, 364, 48);
  auto* frame = new QGroupBox("Options", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(8, 58, 364, 126);
  auto* question = new QLabel("Quelles informations souhaitez-vous afficher ?", frame);
  question->setObjectName("Label2");
  question->setGeometry(12, 22, 340, 22);
  names_ = Option("Afficher le nom des &favoris", "prnFav", 52, options.showFavourites, frame);
  notes_ = Option("Afficher les &notes attachées aux favoris", "prnKommentar", 82, options.showNotes, frame);
  // The toggled signal fires only on changes, so the starting state must be set by hand.
  notes_->setEnabled(names_->isChecked());
  connect(names_, &QCheckBox::toggled, notes_, &QCheckBox::setEnabled);
  connect(Button("A&ide", "btnHelp", 68, this), &QPushButton::clicked, this, &FormRef::HelpRequested);
  connect(Button("&Annuler", "propCancel", 172, this), &QPushButton::clicked, this, &QDialog::reject);
  auto* ok = Button("&OK", "propOK", 276, this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The order follows the constructor's use: showFavourites first, then showNotes.
favourites::ExposeOptions FormRef::Options() const { return {names_->isChecked(), notes_->isChecked()}; }

void FormRef::keyPressEvent(QKeyEvent* event) {
  // Plain Escape clicks the help button, emitting HelpRequested, and returns before QDialog would
  // reject; Escape with any modifier still reaches QDialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    findChild<QPushButton*>("btnHelp")->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace app
