/*
 * Saves the item the caller proposes as a favourite file, in either the root favourites folder or
 * the current sub-folder, with optional notes. The constructor builds fixed-position widgets,
 * fills in the proposed name and restores the details state from a memory struct the caller keeps
 * between openings. The radio buttons and the details button write back to that memory as the user
 * clicks. OK checks the name, asks before overwriting, then writes the file through the folder
 * object and rebuilds it.
 */
#include "app/forms/formfavorit.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/forms/notestext.h"
#include "app/forms/selectinglineedit.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "favourites/favouritefolder.h"

namespace app {
namespace {

// Sizes are in twips and converted with Px. The short height ends at 2160, where the notes label
// begins, so the notes are cut off until details are shown.
constexpr int kShortHeight = 2160;
constexpr int kTallHeight = 6675;
constexpr int kWidth = 5400;
// Offset of the dialog from the main window's top-left corner, in twips.
constexpr int kOffset = 200;

// Creates a W owned by parent, names it and places it from a rectangle given in twips, so every
// layout value below is in twips.
template <typename W>
W* Named(QWidget* parent, const char* name, const QRect& twips) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  widget->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
  return widget;
}

}  // namespace

FormFavorit::FormFavorit(QWidget& mainWindow, favourites::FavouriteFolder& folder, FavouriteProposal proposal,
                         FormFavoritMemory& memory, std::function<QString()> articlePlain)
    : QDialog(&mainWindow),
      folder_(folder),
      proposal_(std::move(proposal)),
      memory_(memory),
      articlePlain_(std::move(articlePlain)) {
  setObjectName("FormFavorit");
  setWindowTitle("Nouveau favori");
  move(mainWindow.geometry().topLeft() + QPoint(Px(kOffset), Px(kOffset)));
  Build();
  // Leading and trailing blanks of the proposed name are dropped before it is shown.
  name_->setText(proposal_.Name.trimmed());
  ShowDetails(memory_.details);
  name_->setFocus();
}

void FormFavorit::Build() {
  auto* nameLabel = Named<QLabel>(this, "Label1", {120, 120, 3600, 240});
  nameLabel->setText("Veuillez saisir le nom du nouveau favori :");
  name_ = Named<SelectingLineEdit>(this, "favFilename", {120, 390, 3840, 315});
  nameLabel->setBuddy(name_);  // the label names the box for a screen reader
  Named<QLabel>(this, "Label2", {120, 840, 3840, 240})
      ->setText("Dans quel dossier souhaitez-vous enregistrer le nouveau favori ?");
  saveRoot_ = Named<QRadioButton>(this, "saveRoot", {120, 1110, 1800, 285});
  saveRoot_->setText("Do&ssier \"Favoris\"");
  saveSub_ = Named<QRadioButton>(this, "saveSub", {1980, 1110, 2000, 285});
  // An empty sub-folder name leaves only the root, so the sub-folder button and its hint are
  // greyed out.
  const QString sub = QString::fromStdString(folder_.SubFolder());
  saveSub_->setText("Sous-dossier \"/" + sub + "\"");
  saveSub_->setEnabled(!sub.isEmpty());
  auto* hint = Named<QLabel>(this, "Anleitung", {120, 1440, 3840, 240});
  hint->setText("Le favori sera enregistré dans le dossier ouvert dans l'outil de recherche.");
  hint->setEnabled(!sub.isEmpty());
  (memory_.root || sub.isEmpty() ? saveRoot_ : saveSub_)->setChecked(true);
  // The remembered choice changes only on a click, so a forced fallback to the root when the
  // sub-folder name is empty is not stored.
  connect(saveRoot_, &QRadioButton::clicked, this, [this] { memory_.root = true; });
  connect(saveSub_, &QRadioButton::clicked, this, [this] { memory_.root = false; });
  auto* notesLabel = Named<QLabel>(this, "Label3", {120, 2160, 3840, 240});
  notesLabel->setText("Notes :");
  notes_ = Named<QPlainTextEdit>(this, "Notiz", {120, 2430, kWidth - 240, 4000});
  notesLabel->setBuddy(notes_);
  auto* ok = Named<QPushButton>(this, "favOK", {4140, 120, 1140, 360});
  ok->setText("&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &FormFavorit::Save);
  auto* cancel = Named<QPushButton>(this, "favCancel", {4140, 540, 1140, 360});
  cancel->setText("&Annuler");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  details_ = Named<QPushButton>(this, "favDetails", {4140, 960, 1140, 360});
  // Toggles from the remembered state, which ShowDetails keeps in step with what is shown.
  connect(details_, &QPushButton::clicked, this, [this] { ShowDetails(!memory_.details); });
  auto* article = Named<QPushButton>(this, "GetArtikel", {4140, 1380, 1140, 360});
  article->setText("< A&rticle");
  article->setToolTip("Afficher l'article actuel");
  // Without an article-text function the button stays disabled, so the lambda below is never
  // reached with an empty function.
  article->setEnabled(static_cast<bool>(articlePlain_));
  // Replaces, rather than appends to, whatever notes were typed.
  connect(article, &QPushButton::clicked, this, [this] { notes_->setPlainText(articlePlain_()); });
}

// The state is written to memory first so the next opening starts the same way, and focus goes
// back to the name box after every toggle.
void FormFavorit::ShowDetails(bool shown) {
  memory_.details = shown;
  details_->setText(shown ? "<< &Détails" : "&Détails >>");
  setFixedSize(Px(kWidth), Px(shown ? kTallHeight : kShortHeight));
  name_->setFocus();
}

void FormFavorit::Save() {
  // The untrimmed text is what gets checked; only the trimmed name becomes the file name.
  const QString typed = name_->text();
  if (!common::IsValidFavouriteName(typed.toStdString())) {
    QMessageBox::information(this, ResString(common::kStrTitle), ResString(common::kStrFavBadName));
    return;
  }
  const QString name = typed.trimmed();
  const std::string folder = saveRoot_->isChecked() ? folder_.Root() : folder_.Current();
  // No separator is added between folder and name: for the name "Recettes" the path is the folder
  // string followed directly by "Recettes.dbl".
  const std::string path = folder + name.toStdString() + ".dbl";
  // If checking for the file fails, the error is taken as "does not exist", so the file is written
  // without asking.
  std::error_code error;
  if (std::filesystem::exists(path, error) &&
      QMessageBox::question(this, ResString(common::kStrTitle),
                            ResString(common::kStrFavExists) + name + ResString(common::kStrFavExistsEnd),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  folder_.SaveFavourite(path, {proposal_.Ident, proposal_.DocType, TextToNotes(notes_->toPlainText())});
  folder_.Rebuild();
  accept();
}

}  // namespace app
