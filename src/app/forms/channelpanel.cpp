/*
 * Builds the "Visite" tab. The tours' picture sits inside a clipping frame and is moved up by the
 * scroll bar's value. Its paintEvent frames the chosen tour's 48-pixel band so that the band looks
 * raised, and a press on the picture reports its pixel row. Below it, the stops tree holds one
 * item per stop, with its key and visited flag stored in item roles. A double click reports the
 * stop's number, and a right-button release over the list asks for the popup, whose actions are
 * built from kPopup and found again by object name.
 */
#include "app/forms/channelpanel.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/forms/toolkitpanel.h"
#include "common/numbers.h"
#include "views/imagelists.h"

namespace app {
namespace {

// The key is "a" followed by the number as common::StrForm writes it; StopNumber reads it back.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kVisitedRole = Qt::UserRole + 1;
// Width in pixels of the scroll bar, taken off the clipping frame's width in ApplyLayout.
constexpr int kScrollWidth = 16;

struct PopupItemCaption {
  const char* name;
  const char* caption;
};
// Empty names are separators.
constexpr PopupItemCaption kPopup[] = {{"popChannelShow", "&Afficher"},
                                {"", ""},
                                {"popChannelFavorite", "&Nouveau favori"},
                                {"", ""},
                                {"popChannelVisited", "A&rticle déjà consulté"},
                                {"popChannelToVisit", "A&rticle à consulter"},
                                {"", ""},
                                {"popChannelAll", "&Sélectionner tout"},
                                {"popChannelNone", "&Désélectionner tout"}};

}  // namespace

TourPicture::TourPicture(QWidget* parent) : QLabel(parent) {
  setObjectName("ChannelCont");
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TourPicture::SetPicture(const QImage& picture) {
  setPixmap(QPixmap::fromImage(picture));
  resize(picture.size());
}

void TourPicture::SetChosen(int tour) {
  chosen_ = tour;
  update();
}

void TourPicture::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (pixmap().isNull()) return;
  // White above and left, black below and right with grey one pixel inside:
  // the chosen band looks raised.
  const int top = kTourBandPixels * chosen_, bottom = top + kTourBandPixels - 1, right = width() - 1;
  // For chosen tour 2, top is 96 and bottom 143; the grey lines sit on row 142 and on column width
  // - 2.
  QPainter painter(this);
  painter.setPen(Qt::white);
  painter.drawLine(0, top, right, top);
  painter.drawLine(0, top, 0, bottom);
  painter.setPen(Qt::black);
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, top, right, bottom);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
  painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
}

void TourPicture::mousePressEvent(QMouseEvent* event) {
  // y is in the picture's own coordinates, and scrolling moves the picture itself, so the scroll
  // offset is already included.
  emit Pressed(static_cast<int>(event->position().y()));
}

ChannelPanel::ChannelPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("ChannelPanel");
  clip_ = new QFrame(this);
  clip_->setObjectName("ChannelList");
  picture_ = new TourPicture(clip_);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName("ChannelScroll");
  scroll_->setAccessibleName("Défilement des visites");
  scroll_->setSingleStep(Px(120));
  scroll_->setPageStep(Px(1000));
  // Scrolling slides the picture up inside clip_, which cuts off whatever lies outside it.
  connect(scroll_, &QScrollBar::valueChanged, this,
          [this](int value) { picture_->move(0, -value); });
  stops_ = new QTreeWidget(this);
  stops_->setObjectName("ChannelContent");
  stops_->setAccessibleName("Étapes de la visite");
  stops_->setHeaderHidden(true);
  stops_->setRootIsDecorated(false);
  stops_->setIconSize(QSize(16, 16));
  stops_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Mouse events land on the viewport, not on the tree, so the filter watches the viewport for the
  // right-button release.
  stops_->viewport()->installEventFilter(this);
  connect(stops_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { emit StopActivated(StopNumber(*item)); });
  BuildPopup();
}

void ChannelPanel::BuildPopup() {
  popup_ = new QMenu(this);
  popup_->setObjectName("popChannel");
  for (const PopupItemCaption& item : kPopup) {
    if (*item.name == '\0') {
      popup_->addSeparator();
      continue;
    }
    popup_->addAction(QString::fromUtf8(item.caption))->setObjectName(item.name);
  }
  popup_->setDefaultAction(PopupItem("popChannelShow"));
}

QAction* ChannelPanel::PopupItem(const char* name) const { return popup_->findChild<QAction*>(name); }

void ChannelPanel::ApplyLayout(const MainLayout& l, int width) {
  clip_->setGeometry(0, Px(kChannelListTop), width - kScrollWidth, Px(l.channelListHeight));
  // Moved to the top explicitly: if the value is already 0, setValue(0) emits nothing and the
  // picture would stay where it was.
  picture_->move(0, 0);
  scroll_->setGeometry(width - kScrollWidth, Px(kChannelListTop), kScrollWidth, clip_->height());
  scroll_->setRange(0, Px(l.channelScrollMaximum));
  // A maximum of 0 means the picture fits, so the bar is disabled.
  scroll_->setEnabled(l.channelScrollMaximum > 0);
  scroll_->setValue(0);
  stops_->setGeometry(0, Px(l.channelContentTop), width, Px(l.channelContentHeight));
}

void ChannelPanel::ClearStops() { stops_->clear(); }

void ChannelPanel::AddStop(int number, const QString& title, bool visited) {
  auto* item = new QTreeWidgetItem(stops_, {title});
  item->setData(0, kKeyRole, "a" + QString::fromStdString(common::StrForm(number)));
  // SetVisited finds the item by row number - 1, so stops must be added after ClearStops in the
  // order 1, 2, 3. For example, AddStop(1) creates row 0 and SetVisited(1) finds it, but adding
  // stop 3 first finds no row 2 and leaves the item without an icon.
  SetVisited(number, visited);
}

void ChannelPanel::SetVisited(int number, bool visited) {
  QTreeWidgetItem* item = stops_->topLevelItem(number - 1);
  if (item == nullptr) return;
  item->setData(0, kVisitedRole, visited);
  item->setIcon(0, views::images::OutlineImages().value(visited ? kStopVisitedIcon : kStopToVisitIcon));
}

int ChannelPanel::StopNumber(const QTreeWidgetItem& item) {
  // mid(1) drops the leading "a", and ReadNumber parses the rest of the key.
  return static_cast<int>(common::ReadNumber(item.data(0, kKeyRole).toString().mid(1).toStdString()));
}

bool ChannelPanel::IsVisited(const QTreeWidgetItem& item) { return item.data(0, kVisitedRole).toBool(); }

bool ChannelPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == stops_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) emit PopupRequested(mouse->globalPosition().toPoint());
  }
  // The event is passed on, so the release still reaches the list.
  return QFrame::eventFilter(watched, event);
}

}  // namespace app
