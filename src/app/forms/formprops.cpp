/*
 * Builds the properties dialog of one favourite file. It reads the favourite record from `path_`
 * and looks up the document it points to by its ident. It then shows the document's title, the
 * type name, the file's last change time and an editable notes box. OK runs Save, which reads the
 * file again and writes back only the notes through the favourite folder; Annuler rejects without
 * writing. The dialog keeps a reference to the folder, so the folder must outlive it.
 */
#include "app/forms/formprops.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/forms/notestext.h"
#include "app/forms/toolkitpanel.h"
#include "favourites/favouritefolder.h"
#include "store/categorytables.h"
#include "store/documentstore.h"
#include "store/storeerror.h"

namespace app {
namespace {

// The dialog opens this far right of and below the main window's top left corner, after conversion
// by Px.
constexpr int kOffset = 1000;

// The object name lets the value label be found with findChild.
QLabel* Value(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A favourite whose document cannot be read still shows its notes.
store::DocumentRecord Target(const store::DocumentStore& documents, std::int32_t ident) {
  try {
    return documents.LoadDocumentByIdent(ident);
  } catch (const store::StoreError&) {
    // A default-constructed record, so the title label shows whatever an empty record's Title
    // converts to.
    return {};
  }
}

}  // namespace

FormProps::FormProps(QWidget& mainWindow, favourites::FavouriteFolder& folder, std::string path, const QString& name,
                     const store::DocumentStore& documents, const store::CategoryTables& categories)
    : QDialog(&mainWindow), folder_(folder), path_(std::move(path)) {
  setObjectName("FormProps");
  setWindowTitle("Propriétés de " + name);
  move(mainWindow.geometry().topLeft() + QPoint(Px(kOffset), Px(kOffset)));
  const common::FavouriteRecord favourite = common::ReadFavouriteFile(path_);
  const store::DocumentRecord document = Target(documents, favourite.Ident);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Renvoie à :"), 0, 0);
  // Titles are stored in CP1252; fromStdString reads UTF-8, so the conversion must come first.
  grid->addWidget(Value(this, "ArtName", QString::fromStdString(common::Cp1252ToUtf8(document.Title))), 0, 1);
  grid->addWidget(new QLabel("Type d'entrée :"), 1, 0);
  grid->addWidget(
      Value(this, "ArtTyp", QString::fromStdString(common::Cp1252ToUtf8(categories.TypeName(favourite.DocType)))), 1,
      1);
  grid->addWidget(new QLabel("Dernière modification :"), 2, 0);
  const QDateTime changed = QFileInfo(QString::fromStdString(path_)).lastModified();
  grid->addWidget(Value(this, "LastChange", QLocale(QLocale::French).toString(changed, QLocale::ShortFormat)), 2, 1);
  auto* notesLabel = new QLabel("&Notes :");
  grid->addWidget(notesLabel, 3, 0, 1, 2);
  // The caret starts after the existing notes, so typing adds to them.
  notes_ = new QPlainTextEdit(NotesToText(favourite.Notes), this);
  notes_->setObjectName("ArtNotes");
  // The buddy lets Alt+N in "&Notes :" move the focus to the notes box.
  notesLabel->setBuddy(notes_);
  notes_->moveCursor(QTextCursor::End);
  grid->addWidget(notes_, 4, 0, 1, 2);
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("propOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &FormProps::Save);
  auto* cancel = new QPushButton("&Annuler", this);
  cancel->setObjectName("propCancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  grid->addWidget(ok, 5, 0);
  grid->addWidget(cancel, 5, 1);
}

// Read again: the file may have changed while the dialog was open; only the
// notes are this dialog's to change.
void FormProps::Save() {
  // When the reread record has Ident -1 nothing is written, but the dialog still closes as
  // accepted.
  common::FavouriteRecord favourite = common::ReadFavouriteFile(path_);
  if (favourite.Ident != -1) {
    // Leading and trailing whitespace is dropped before the text becomes notes again.
    favourite.Notes = TextToNotes(notes_->toPlainText().trimmed());
    folder_.SaveFavourite(path_, favourite);
  }
  accept();
}

}  // namespace app
