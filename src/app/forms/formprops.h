#pragma once
// The properties of one favourite: the document it leads to, its type, the
// file's last change, and its notes, which can be edited.
#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace favourites {
class FavouriteFolder;
}
namespace store {
struct CategoryTables;
class DocumentStore;
}

namespace app {

class FormProps : public QDialog {
  Q_OBJECT
 public:
  FormProps(QWidget& mainWindow, favourites::FavouriteFolder& folder, std::string path, const QString& name,
            const store::DocumentStore& documents, const store::CategoryTables& categories);

 private:
  void Save();

  favourites::FavouriteFolder& folder_;
  std::string path_;
  QPlainTextEdit* notes_ = nullptr;
};

}  // namespace app
