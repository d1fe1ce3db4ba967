/*
 * Builds the favourites page: the up button, the grey path label, the FavList and five image
 * buttons, each placed in twips through Px. Every button click is passed on as one of the panel's
 * signals. The buttons' icons are only recorded when the buttons are made, and they are set from
 * the style on the next showEvent.
 */
#include "app/forms/favpanel.h"

#include <QLabel>
#include <QToolButton>

#include "app/forms/favlist.h"
#include "app/forms/toolkitpanel.h"

namespace app {
namespace {

constexpr int kPressOffset = 15;
constexpr int kImageSize = 300;

}  // namespace

FavPanel::FavPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("favPanel");
  QToolButton* up = AddImage("FolderUp", QStyle::SP_FileDialogToParent, "", 0, 0);
  up->setAccessibleName("Dossier parent");
  connect(up, &QToolButton::clicked, this, &FavPanel::FolderUpClicked);
  pathInfo_ = new QLabel(this);
  pathInfo_->setObjectName("favPathInfo");
  pathInfo_->setStyleSheet("color: white; background: grey;");
  // The label starts 30 twips right of the 300-twip up button and ends at 2880 twips, so it is
  // 2550 twips wide.
  pathInfo_->setGeometry(Px(kImageSize + 30), 0, Px(2880 - kImageSize - 30), Px(kImageSize));
  list_ = new FavList(this);
  connect(AddImage("favNewFavorite", QStyle::SP_FileIcon, "Nouveau favori", 2940, 360),
          &QToolButton::clicked, this, &FavPanel::NewFavouriteClicked);
  connect(AddImage("favNewFolder", QStyle::SP_FileDialogNewFolder, "Nouveau dossier", 2940, 660),
          &QToolButton::clicked, this, &FavPanel::NewFolderClicked);
  connect(AddImage("favDelete", QStyle::SP_TrashIcon, "Supprimer", 2925, 1050),
          &QToolButton::clicked, this, &FavPanel::DeleteClicked);
  connect(AddImage("favProps", QStyle::SP_FileDialogInfoView, "Propriétés", 2940, 1470),
          &QToolButton::clicked, this, &FavPanel::PropsClicked);
  connect(AddImage("StartExplorer", QStyle::SP_DirOpenIcon, "Explorateur", 2925, 1800),
          &QToolButton::clicked, this, &FavPanel::ExplorerClicked);
}

void FavPanel::showEvent(QShowEvent* event) {
  for (const auto& [image, icon] : pendingIcons_) image->setIcon(style()->standardIcon(icon));
  // Cleared so that later shows do not fetch the icons again.
  pendingIcons_.clear();
  QFrame::showEvent(event);
}

QToolButton* FavPanel::AddImage(const char* name, QStyle::StandardPixmap icon, const char* tip, int left, int top) {
  auto* image = new QToolButton(this);
  image->setObjectName(name);
  image->setAutoRaise(true);
  pendingIcons_.emplace_back(image, icon);
  image->setToolTip(QString::fromUtf8(tip));
  const QPoint place(Px(left), Px(top));
  image->setGeometry(QRect(place, QSize(Px(kImageSize), Px(kImageSize))));
  // place is captured when the button is made, so a release always returns the button there. For
  // example, favNewFavorite sits at (2940, 360) and moves to (2955, 375) while pressed.
  connect(image, &QToolButton::pressed, image,
          [image, place] { image->move(place + QPoint(Px(kPressOffset), Px(kPressOffset))); });
  connect(image, &QToolButton::released, image, [image, place] { image->move(place); });
  return image;
}

}  // namespace app
