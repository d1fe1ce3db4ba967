#pragma once
// "favPanel", the page of the "Favoris" tab: the way up, the folder shown,
// the list and the image buttons beside it.
#include <QFrame>
#include <QStyle>
#include <utility>
#include <vector>

class QLabel;
class QToolButton;

namespace app {

class FavList;

class FavPanel : public QFrame {
  Q_OBJECT
 public:
  explicit FavPanel(QWidget* parent);

  FavList* List() const { return list_; }
  QLabel* PathInfo() const { return pathInfo_; }

 signals:
  void FolderUpClicked();
  void NewFavouriteClicked();
  void NewFolderClicked();
  void DeleteClicked();
  void PropsClicked();
  void ExplorerClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // An image at (left, top) twips that moves 15 twips right and down while pressed.
  QToolButton* AddImage(const char* name, QStyle::StandardPixmap icon, const char* tip, int left, int top);

  FavList* list_ = nullptr;
  QLabel* pathInfo_ = nullptr;
  // The images come from the desktop's icon theme, whose lookup is slow:
  // they are fetched when the page is first shown, not at start-up.
  std::vector<std::pair<QToolButton*, QStyle::StandardPixmap>> pendingIcons_;
};

}  // namespace app
