/*
 * Runs the favourites tab of the search tool. A FavouriteFolder holds the current subfolder and
 * its listing; this class mirrors that listing into the FavList, turns panel buttons, popup items,
 * label edits and drops into folder calls, and refills the list afterwards. A two-second timer
 * polls the folder for changes made elsewhere while the tab is showing. Opening a favourite file
 * reads its ident through DocumentOpener and shows the document through the Dispatcher; new
 * favourites go through the FormFavorit dialog.
 */
#include "app/favouritescontroller.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QUrl>

#include "app/forms/favlist.h"
#include "app/forms/favpanel.h"
#include "app/forms/formmain.h"
#include "app/forms/formprops.h"
#include "app/forms/markupmessageboxes.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "hypertext/plaintext.h"

namespace app {
namespace {

// The index of the favourites page in the tool kit, as TabClicked and CurrentTab report it.
constexpr int kFavouritesTab = 5;
constexpr int kRefreshMs = 2000;
// Document types from 100 up are built in memory, such as the quiz screens, and cannot become
// favourites.
constexpr std::uint8_t kFirstBuiltType = 100;

// The documents whose text "< A&rticle" can copy.
bool HasArticleText(std::uint8_t docType) {
  return docType == 1 || docType == 2 || docType == 3 || docType == 4 || docType == 6;
}

QIcon EntryIcon(std::uint8_t kind) {
  QStyle* look = QApplication::style();
  if (kind == favourites::kKindFolder) return look->standardIcon(QStyle::SP_DirIcon);
  return look->standardIcon(kind == favourites::kKindFavourite ? QStyle::SP_FileLinkIcon : QStyle::SP_FileIcon);
}

}  // namespace

// The tool kit must contain a FavPanel named "favPanel", because its pointer is dereferenced
// without a check.
FavouritesController::FavouritesController(FormMain& window, const RunState& state, Dispatcher& dispatcher,
                                           DocumentOpener& opener)
    : window_(window),
      state_(state),
      dispatcher_(dispatcher),
      opener_(opener),
      panel_(*window.ToolKit()->findChild<FavPanel*>("favPanel")),
      list_(*panel_.List()),
      prompt_(window),
      folder_(std::make_unique<favourites::FavouriteFolder>(state.folders.FavoritesFolder, prompt_)) {
  favTimer_.setObjectName("favTimer");
  favTimer_.setInterval(kRefreshMs);
  // The list maps an entry's name to its file through folder_.
  list_.SetPathOf([this](const QString& name) { return QString::fromStdString(folder_->FavouritePath(name.toStdString())); });
  Wire();
  favTimer_.start();
}

FavouritesController::~FavouritesController() = default;

void FavouritesController::Wire() {
  connect(&favTimer_, &QTimer::timeout, this, &FavouritesController::Refresh);
  connect(window_.ToolKit(), &ToolKitPanel::TabClicked, this, [this](int tab) {
    if (tab == kFavouritesTab) ShowPanel();
  });
  connect(&list_, &QListWidget::itemDoubleClicked, this, &FavouritesController::OpenEntry);
  connect(&list_, &QListWidget::itemChanged, this, &FavouritesController::RenameEdited);
  connect(&list_, &QWidget::customContextMenuRequested, this, &FavouritesController::ShowPopup);
  connect(&list_, &FavList::FilesDropped, this, &FavouritesController::FilesDropped);
  connect(&list_, &FavList::DragEndedWithoutEffect, this, &FavouritesController::Rebuild);
  connect(&panel_, &FavPanel::FolderUpClicked, this, [this] {
    if (folder_->GoUp()) FillList();
  });
  connect(&panel_, &FavPanel::NewFavouriteClicked, this, &FavouritesController::NewFavouriteForCurrent);
  connect(&panel_, &FavPanel::NewFolderClicked, this, &FavouritesController::NewFolder);
  connect(&panel_, &FavPanel::DeleteClicked, this, &FavouritesController::DeleteSelection);
  connect(&panel_, &FavPanel::PropsClicked, this, &FavouritesController::ShowProperties);
  connect(&panel_, &FavPanel::ExplorerClicked, this, &FavouritesController::StartExplorer);
  connect(window_.MenuItem("menuEditFavorit"), &QAction::triggered, this, &FavouritesController::NewFavouriteForCurrent);
}

void FavouritesController::Inform(int text) {
  QMessageBox::information(&window_, ResString(common::kStrTitle), ResString(text));
}

void FavouritesController::ShowPanel() { Rebuild(); }

void FavouritesController::Rebuild() {
  // Stopping and restarting the timer gives the next poll a fresh two-second interval after each
  // rebuild.
  favTimer_.stop();
  folder_->Rebuild();
  FillList();
  favTimer_.start();
}

// The list shows only what the listing holds: a label edit in progress is dropped.
void FavouritesController::FillList() {
  // Signals are blocked so that adding items and setting their data does not reach RenameEdited
  // through itemChanged.
  const QSignalBlocker quiet(&list_);
  panel_.PathInfo()->setText("/" + QString::fromStdString(folder_->SubFolder()));
  list_.clear();
  for (const favourites::ListingEntry& entry : folder_->Listing()) {
    const QString name = QString::fromStdString(entry.Name);
    // The shown label is trimmed, while kFavNameRole keeps the untrimmed name that paths and
    // renames use; only favourites become editable, never folders.
    auto* item = new QListWidgetItem(EntryIcon(entry.Kind), name.trimmed(), &list_);
    const bool isFolder = entry.Kind == favourites::kKindFolder;
    item->setData(kFavIsFolderRole, isFolder);
    item->setData(kFavNameRole, name);
    if (!isFolder) item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
}

void FavouritesController::Refresh() {
  // Polling matters only while the tool is open on the favourites tab; otherwise ShowPanel
  // rebuilds the list when the tab is clicked.
  if (!window_.IsSearchToolOpen() || window_.ToolKit()->CurrentTab() != kFavouritesTab) return;
  if (folder_->Changed()) Rebuild();
}

QListWidgetItem* FavouritesController::SelectedEntry() const {
  const QList<QListWidgetItem*> selected = list_.selectedItems();
  // With nothing selected the current item stands in, and it may be null.
  return selected.isEmpty() ? list_.currentItem() : selected.front();
}

void FavouritesController::OpenEntry(QListWidgetItem* item) {
  if (item == nullptr) return;
  const std::string name = FavList::NameOf(item).toStdString();
  // A favourite opens its file; a folder is entered and the list is refilled with its contents.
  if (!FavList::IsFolder(item)) return OpenFavouriteFile(QString::fromStdString(folder_->FavouritePath(name)));
  folder_->EnterFolder(name);
  FillList();
}

void FavouritesController::OpenFavouriteFile(const QString& path) {
  const common::FavouriteRecord favourite = common::ReadFavouriteFile(path.toStdString());
  // A record with Ident -1 is ignored, and an unreadable document has already been reported by
  // LoadIdent. The search tool closes before the document is shown.
  if (favourite.Ident == -1 || !opener_.LoadIdent(favourite.Ident)) return;
  window_.CloseSearchTool();
  dispatcher_.ShowDocument();
}

void FavouritesController::NewFavouriteFor(const store::DocumentRecord& current) {
  // For example, a quiz screen of type 100 is refused with one message and the in-memory outline,
  // whose Ident is -1, with another; any other document goes to the dialog with its trimmed title.
  if (current.DocType >= kFirstBuiltType)
    return Inform(common::kStrFavNoQuiz);
  if (current.Ident == -1)
    return Inform(common::kStrFavNotStored);
  ProposeFavourite(current.Ident, current.DocType,
                   QString::fromStdString(common::Cp1252ToUtf8(store::TrimmedTitle(current))));
}

void FavouritesController::ProposeFavourite(std::int32_t ident, std::uint8_t docType, const QString& name) {
  // This stays empty unless the shown document has article text; when it is set, the plain text is
  // made only if the dialog calls it.
  std::function<QString()> articlePlain;
  if (HasArticleText(dispatcher_.CurrentDocument.DocType))
    articlePlain = [this] {
      MarkupMessageBoxes messages(window_);
      return QString::fromStdString(
          common::Cp1252ToUtf8(hypertext::WithLineFeeds(hypertext::PlainText(dispatcher_.CurrentDocument.Body, messages))));
    };
  // memory_ outlives the dialog, so what it keeps carries over to the next proposal.
  FormFavorit dialog(window_, *folder_, {ident, docType, name}, memory_, articlePlain);
  dialog.exec();
  FillList();
}

void FavouritesController::NewFolder() {
  const QString name = QInputDialog::getText(&window_, ResString(common::kStrFavFolderTitle),
                                             ResString(common::kStrFavFolderPrompt));
  // An empty name, as Cancel gives, creates nothing.
  if (name.isEmpty()) return;
  folder_->CreateFolder(name.toStdString());
  Rebuild();
}

void FavouritesController::DeleteSelection() {
  if (QMessageBox::question(&window_, ResString(common::kStrTitle), ResString(common::kStrFavAskDelete),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Selected folders are deleted below the current folder. The loop stops at the first favourite
  // that cannot be deleted, and the list is rebuilt either way.
  for (int row = 0; row < list_.count(); ++row) {
    const QListWidgetItem* entry = list_.item(row);
    if (!entry->isSelected()) continue;
    const std::string name = FavList::NameOf(entry).toStdString();
    if (FavList::IsFolder(entry)) folder_->DeleteFolder(folder_->Current() + name);
    else if (!folder_->DeleteFavourite(name)) break;
  }
  Rebuild();
}

void FavouritesController::ShowProperties() {
  QListWidgetItem* entry = SelectedEntry();
  // For a folder or for no entry at all, only a message is shown.
  if (entry == nullptr || FavList::IsFolder(entry))
    return Inform(common::kStrFavNoSelection);
  const QString name = FavList::NameOf(entry);
  FormProps dialog(window_, *folder_, folder_->FavouritePath(name.toStdString()), name, state_.files.documents,
                   state_.categories);
  dialog.exec();
  Rebuild();
}

void FavouritesController::StartExplorer() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder_->Current())));
}

void FavouritesController::RenameEdited(QListWidgetItem* item) {
  const QString oldName = FavList::NameOf(item);
  const QString newName = item->text();
  // The folder is rebuilt only after a real rename that succeeded. The list is refilled either
  // way, so a refused rename shows the old label again.
  if (newName != oldName && folder_->RenameFavourite(oldName.toStdString(), newName.toStdString())) folder_->Rebuild();
  // Deferred: the list view is still inside the edit that changed the item.
  QTimer::singleShot(0, this, &FavouritesController::FillList);
}

void FavouritesController::ShowPopup(const QPoint& where) {
  QMenu menu(&window_);
  menu.setObjectName("popFav");
  QAction* show = menu.addAction("&Afficher", this, [this] { OpenEntry(SelectedEntry()); });
  menu.setDefaultAction(show);
  menu.addSeparator();
  QMenu* create = menu.addMenu("N&ouveau");
  create->addAction("&Dossier", this, &FavouritesController::NewFolder);
  create->addAction("&Favori", this, &FavouritesController::NewFavouriteForCurrent);
  menu.addSeparator();
  menu.addAction("&Supprimer", this, &FavouritesController::DeleteSelection);
  menu.addAction("&Renommer", this, [this] {
    if (QListWidgetItem* entry = SelectedEntry(); entry != nullptr && !FavList::IsFolder(entry)) list_.editItem(entry);
  });
  menu.addSeparator();
  menu.addAction("A&ctualiser l'affichage", this, &FavouritesController::Rebuild);
  menu.addSeparator();
  menu.addAction("&Propriétés", this, &FavouritesController::ShowProperties);
  menu.addSeparator();
  // Annuler has no handler; choosing it only closes the menu.
  menu.addAction("A&nnuler");
  // The request position is in viewport coordinates, so the viewport maps it to the screen.
  menu.exec(list_.viewport()->mapToGlobal(where));
}

void FavouritesController::FilesDropped(const QStringList& paths, const QString& folder) {
  std::vector<std::string> files;
  for (const QString& path : paths) files.push_back(path.toStdString());
  // An empty folder means the current folder. For example, a drop on the folder "Cours" targets
  // Current() + "Cours/".
  const std::string target = folder.isEmpty() ? folder_->Current() : folder_->Current() + folder.toStdString() + "/";
  // The timer is started again only after the refill, which gives the next poll a fresh interval.
  favTimer_.stop();
  folder_->MoveFavourites(files, target);
  FillList();
  favTimer_.start();
}

}  // namespace app
