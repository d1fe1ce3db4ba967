#pragma once
// The favourites: the "Favoris" tab and its commands, the dialogs that make
// and show favourites, the two-second refresh, and opening a favourite file.
#include <QObject>
#include <QTimer>
#include <memory>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/forms/formfavorit.h"
#include "app/forms/messageprompt.h"
#include "app/runstate.h"
#include "favourites/favouritefolder.h"

class QListWidgetItem;

namespace app {

class FavList;
class FavPanel;
class FormMain;

class FavouritesController : public QObject {
  Q_OBJECT
 public:
  FavouritesController(FormMain& window, const RunState& state, Dispatcher& dispatcher, DocumentOpener& opener);
  ~FavouritesController() override;

  favourites::FavouriteFolder& Folder() { return *folder_; }
  // The "Favoris" tab was chosen.
  void ShowPanel();
  // Opens "Nouveau favori" for a document; the name is proposed trimmed.
  void ProposeFavourite(std::int32_t ident, std::uint8_t docType, const QString& name);
  // Every "new favourite" command: the document, if it can be one.
  void NewFavouriteFor(const store::DocumentRecord& document);
  void NewFavouriteForCurrent() { NewFavouriteFor(dispatcher_.CurrentDocument); }
  // Shows the document of a favourite file; anything else is ignored.
  void OpenFavouriteFile(const QString& path);

 private:
  void Wire();
  void Inform(int text);
  void FillList();
  void Rebuild();
  void Refresh();
  void OpenEntry(QListWidgetItem* item);
  void NewFolder();
  void DeleteSelection();
  void ShowProperties();
  void StartExplorer();
  void RenameEdited(QListWidgetItem* item);
  void ShowPopup(const QPoint& where);
  void FilesDropped(const QStringList& paths, const QString& folder);
  QListWidgetItem* SelectedEntry() const;

  FormMain& window_;
  const RunState& state_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
  FavPanel& panel_;
  FavList& list_;
  MessagePrompt prompt_;
  std::unique_ptr<favourites::FavouriteFolder> folder_;
  FormFavoritMemory memory_;
  QTimer favTimer_;
};

}  // namespace app
