#pragma once
// "Nouveau favori": names a new favourite, chooses its folder, takes notes.
#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace favourites {
class FavouriteFolder;
}

namespace app {

struct FavouriteProposal {
  std::int32_t Ident = 0;
  std::uint8_t DocType = 0;
  QString Name;
};

// What the dialog remembers from one opening to the next, for the whole run.
struct FormFavoritMemory {
  bool details = false;
  bool root = false;
};

class FormFavorit : public QDialog {
  Q_OBJECT
 public:
  // `articlePlain` gives the plain text of the article shown in the main
  // window, or nothing is offered when it is null.
  FormFavorit(QWidget& mainWindow, favourites::FavouriteFolder& folder, FavouriteProposal proposal,
              FormFavoritMemory& memory, std::function<QString()> articlePlain);

 private:
  void Build();
  void ShowDetails(bool shown);
  void Save();

  favourites::FavouriteFolder& folder_;
  FavouriteProposal proposal_;
  FormFavoritMemory& memory_;
  std::function<QString()> articlePlain_;
  QLineEdit* name_ = nullptr;
  QRadioButton* saveRoot_ = nullptr;
  QRadioButton* saveSub_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QPushButton* details_ = nullptr;
};

}  // namespace app
