/*
 * Draws the keyword list of the search tool. search::KeywordList list_ holds the range, the scroll
 * position and the selection. This widget turns its height into a row count, paints the rows read
 * through entryOf_ and keeps scroll_ in step. Moving the scroll bar feeds list_ and repaints.
 * Refill and resizes send the row count to list_ and sync the bar back. Presses map a y position
 * to a row and select it; the right button asks for a menu and a left double click opens.
 */
#include "app/forms/keywordlistbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/cp1252.h"
#include "platform/qt/accessibleitems.h"
#include "store/storeerror.h"
#include "views/imagelists.h"

namespace app {

KeywordListBox::KeywordListBox(QWidget* parent) : QFrame(parent), scroll_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("Liste");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  scroll_->setObjectName("ListScroll");
  // A click gives the list the focus, so that Enter opens what was clicked
  // rather than acting in the box that had the focus before.
  setFocusPolicy(Qt::ClickFocus);
  // Drawn once at the size of a row's icon; paintEvent indexes this list by document type.
  for (const QIcon& icon : views::images::OutlineImages()) icons_.append(icon.pixmap(10, 12));
  scroll_->setAccessibleName("Défilement de la liste des mots-clés");
  // The screen reader's items are rebuilt on each request from the rows visible at that moment,
  // with the selected one flagged.
  new platform::qt::AccessibleItems(this, QAccessible::List, "Mots-clés", [this] {
    std::vector<platform::qt::AccessibleItem> items;
    for (const VisibleRow& row : VisibleRows())
      items.push_back({QAccessible::ListItem, Title(row.entry), row.rect, row.item == list_.Selection()});
    return items;
  });
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    list_.SetScrollValue(value);
    update();
  });
}

// For example, a font 13 pixels high gives rows of 15 pixels.
int KeywordListBox::RowHeight() const { return fontMetrics().height() + 2; }

// Counts only complete rows: 100 pixels of content at 15 per row gives 6.
int KeywordListBox::WholeRows() const { return contentsRect().height() / RowHeight(); }

void KeywordListBox::SyncScrollBar() {
  // Without the blocker, setValue would emit valueChanged, and the handler would write back into
  // list_ and repaint.
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(search::kScrollMinimum, list_.ScrollMaximum());
  // Kept at least 1 so that a box too short for one row still pages.
  scroll_->setPageStep(std::max(1, WholeRows()));
  scroll_->setValue(list_.ScrollValue());
  scroll_->setVisible(list_.ScrollShown());
}

void KeywordListBox::Refill() {
  list_.SetRows(WholeRows());
  SyncScrollBar();
  update();
}

void KeywordListBox::ShowSelection() {
  // Here the visible row count is measured by the bare font height, not by RowHeight.
  list_.ScrollToSelection(contentsRect().height() / fontMetrics().height());
  SyncScrollBar();
  update();
}

void KeywordListBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  list_.SetRows(WholeRows());
  SyncScrollBar();
}

std::vector<KeywordListBox::VisibleRow> KeywordListBox::VisibleRows() const {
  std::vector<VisibleRow> rows;
  // No source yet, or a list with no start, paints nothing.
  if (!entryOf_ || list_.Start() == -1) return rows;
  const QRect inner = contentsRect();
  const int h = RowHeight();
  // The text stops 2 pixels short of the scroll bar while the bar is shown.
  const int textRight = inner.right() - (scroll_->isVisible() ? scroll_->width() : 0) - 2;
  // "<=" adds the partly visible bottom row: with 6 whole rows, k runs from 0 to 6.
  for (int k = 0; k <= WholeRows(); ++k) {
    const std::int32_t item = list_.ItemAtRow(k);
    // A negative item means the list has no more items below this row.
    if (item < 0) break;
    try {
      // The 12 pixels on the left hold the type icon, which paintEvent draws at the row's top.
      rows.push_back({item, entryOf_(item),
                      QRect(inner.left() + 12, inner.top() + k * h, textRight - inner.left() - 12, h - 3)});
    } catch (const store::StoreError&) {
      // a row that cannot be read stays blank; the others are still shown
    }
  }
  return rows;
}

QString KeywordListBox::Title(const Entry& entry) {
  return QString::fromStdString(common::Cp1252ToUtf8(entry.title)).trimmed();
}

void KeywordListBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(contentsRect(), Qt::white);
  for (const VisibleRow& row : VisibleRows()) {
    const bool selected = row.item == list_.Selection();
    if (selected) painter.fillRect(row.rect, palette().highlight());
    painter.setPen(selected ? palette().highlightedText().color() : Qt::black);
    painter.drawText(row.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Title(row.entry));
    // QList::value gives an empty pixmap for a document type without an icon, so nothing is drawn
    // there.
    painter.drawPixmap(contentsRect().left() + 1, row.rect.top(), icons_.value(row.entry.docType));
  }
}

void KeywordListBox::mousePressEvent(QMouseEvent* event) {
  // For example, y 40 at 15 pixels a row maps to row 2; a click below the last item gives a
  // negative item and keeps the selection.
  const std::int32_t item = list_.ItemAtRow((event->position().toPoint().y() - contentsRect().top()) / RowHeight());
  if (item < 0) return;
  list_.Select(item);
  update();
  if (event->button() == Qt::RightButton) emit MenuRequested(event->globalPosition().toPoint());
}

void KeywordListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Runs the press handling first, so the double-clicked row is selected before Opened is emitted.
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton && list_.Selection() >= 0) emit Opened();
}

}  // namespace app
