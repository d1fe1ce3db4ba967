/*
 * Runs the see-also tool window. The constructor fills a list from the items and places the window
 * above the status bar, in the main window's bottom-right corner. Double clicks and right clicks
 * go to actions. Each action reads the current row through Selected, copies what it needs, closes
 * the window and then shows a document, opens or copies the address, or proposes a favourite. Esc,
 * a loss of activation while no popup is open, or a mouse press in the main window closes the
 * window; an event filter set on the whole application sees those presses.
 */
#include "app/forms/formsiehe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "app/forms/popsuch.h"
#include "common/cp1252.h"
#include "views/imagelists.h"
#include "views/weburl.h"

namespace app {
namespace {

// 2475 x 3135 twips, 200 twips from the main window's edges.
constexpr QSize kSize(165, 209);
// Used for both the right and the bottom gap in Place.
constexpr int kMargin = 13;

}  // namespace

FormSiehe::FormSiehe(QWidget& mainWindow, int statusBarHeight, std::vector<views::SeeAlsoItem> items, Hooks hooks)
    : QWidget(&mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(mainWindow),
      items_(std::move(items)),
      hooks_(std::move(hooks)),
      list_(new QListWidget(this)) {
  setObjectName("FormSiehe");
  // Every close deletes the window, so a new FormSiehe is built for each opening.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Voir aussi");
  setStyleSheet("#FormSiehe, #Label1 { background: white; }");
  // A plain QWidget paints its style-sheet background only with this attribute set.
  setAttribute(Qt::WA_StyledBackground);
  setFixedSize(kSize);
  // The label lies under the list; Fill hides the list when there are no items, which uncovers
  // this text.
  auto* label = new QLabel(QString::fromUtf8("Aucune information supplémentaire."), this);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setGeometry(rect());
  list_->setObjectName("Liste");
  list_->setAccessibleName("Voir aussi");
  list_->setGeometry(rect());
  list_->raise();
  connect(list_, &QListWidget::itemDoubleClicked, this, &FormSiehe::OpenSelected);
  // Right clicks on the rows arrive at the viewport, not at the list itself.
  list_->viewport()->installEventFilter(this);
  // Mouse presses in the main window reach the filter only through this application-wide filter.
  qApp->installEventFilter(this);
  Fill();
  Place(statusBarHeight);
}

void FormSiehe::Fill() {
  const QList<QIcon>& icons = views::images::OutlineImages();
  for (const views::SeeAlsoItem& entry : items_) {
    auto* item = new QListWidgetItem(icons.value(entry.icon),
                                     QString::fromStdString(common::Cp1252ToUtf8(entry.text)), list_);
    item->setData(Qt::UserRole, QString::fromStdString(entry.key));
  }
  // The rows are added in the order of items_, so a row number is also the index into items_.
  list_->setVisible(!items_.empty());
}

void FormSiehe::Place(int statusBarHeight) {
  const QRect outer = main_.frameGeometry();
  // right() + 1 is the frame's outer edge. For example, with a frame from x 0 to 799 and a width
  // of 165, x is 800 - 165 - kMargin. The bottom also subtracts the status bar's height.
  move(outer.right() + 1 - width() - kMargin, outer.bottom() + 1 - statusBarHeight - height() - kMargin);
}

const views::SeeAlsoItem* FormSiehe::Selected() const {
  const int row = list_->currentRow();
  // Returns null when no row is current (-1) or the row lies outside items_.
  return row >= 0 && row < static_cast<int>(items_.size()) ? &items_[static_cast<std::size_t>(row)] : nullptr;
}

// The window goes first, so that the document or the browser comes up over it.
void FormSiehe::OpenSelected() {
  const views::SeeAlsoItem* item = Selected();
  if (item == nullptr) return;
  // Copied before close, which schedules the window's deletion, so nothing afterwards depends on
  // the window.
  const views::SeeAlsoItem chosen = *item;
  close();
  // A nonzero ident is a document in the encyclopedia; zero means the entry is a web address.
  if (chosen.ident != 0) hooks_.showDocument(chosen.ident);
  else views::OpenUrl(chosen.address);
}

void FormSiehe::CopySelected() {
  const views::SeeAlsoItem* item = Selected();
  if (item == nullptr) return;
  const std::string address = item->address;
  close();
  views::CopyUrl(&main_, address);
}

void FormSiehe::ProposeSelected() {
  const views::SeeAlsoItem* item = Selected();
  // A web entry has ident 0 and cannot become a favourite.
  if (item == nullptr || item->ident == 0) return;
  const std::int32_t ident = item->ident;
  close();
  hooks_.proposeFavourite(ident);
}

void FormSiehe::ShowPopup(QPoint globalPosition) {
  const views::SeeAlsoItem* item = Selected();
  if (item == nullptr) return;
  // Web entries get the "popURL" menu; all others get the shared document popup under the name
  // "popArt".
  if (item->icon != views::kWebIcon) {
    const PopSuchChoice choice = ExecPopSuch(this, globalPosition, "popArt", true);
    if (choice == PopSuchChoice::Show) OpenSelected();
    if (choice == PopSuchChoice::NewFavourite) ProposeSelected();
    return;
  }
  QMenu menu(this);
  menu.setObjectName("popURL");
  QAction* open = menu.addAction("Afficher la page &Internet");
  menu.setDefaultAction(open);
  QAction* copy = menu.addAction("&Copier l'URL");
  menu.addSeparator();
  menu.addAction("&Annuler");
  // Returns null when the menu is dismissed, and "&Annuler" has no handler, so both do nothing.
  const QAction* chosen = menu.exec(globalPosition);
  if (chosen == open) OpenSelected();
  if (chosen == copy) CopySelected();
}

void FormSiehe::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  else QWidget::keyPressEvent(event);
}

void FormSiehe::changeEvent(QEvent* event) {
  // An open context menu takes the activation; without the popup check, the window would close
  // under its own menu.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !QApplication::activePopupWidget()) close();
  QWidget::changeEvent(event);
}

// A click anywhere in the main window takes the focus from this one, even
// where no window manager tells it so.
bool FormSiehe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == list_->viewport() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ShowPopup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    // The release is consumed so that the list does not handle it as well.
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Presses in this window's own widgets have window() == this and do not close it. Returning
    // false lets the click still reach its target.
    if (widget != nullptr && widget->window() == &main_) close();
  }
  return false;
}

}  // namespace app
