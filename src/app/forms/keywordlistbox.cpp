#include "app/forms/keywordlistbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/cp1252.h"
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
  for (const QIcon& icon : views::images::OutlineImages()) icons_.append(icon.pixmap(10, 12));
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    list_.SetScrollValue(value);
    update();
  });
}

int KeywordListBox::RowHeight() const { return fontMetrics().height() + 2; }

int KeywordListBox::WholeRows() const { return contentsRect().height() / RowHeight(); }

void KeywordListBox::SyncScrollBar() {
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(search::kScrollMinimum, list_.ScrollMaximum());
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
  list_.ScrollToSelection(contentsRect().height() / fontMetrics().height());
  SyncScrollBar();
  update();
}

void KeywordListBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  list_.SetRows(WholeRows());
  SyncScrollBar();
}

void KeywordListBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inner = contentsRect();
  painter.fillRect(inner, Qt::white);
  if (!entryOf_ || list_.Start() == -1) return;
  const int h = RowHeight();
  const int textRight = inner.right() - (scroll_->isVisible() ? scroll_->width() : 0) - 2;
  for (int k = 0; k <= WholeRows(); ++k) {
    const std::int32_t item = list_.ItemAtRow(k);
    if (item < 0) break;
    Entry entry;
    try {
      entry = entryOf_(item);
    } catch (const store::StoreError&) {
      continue;  // a row that cannot be read stays blank; the others are still drawn
    }
    const QRect row(inner.left() + 12, inner.top() + k * h, textRight - inner.left() - 12, h - 3);
    const bool selected = item == list_.Selection();
    if (selected) painter.fillRect(row, palette().highlight());
    painter.setPen(selected ? palette().highlightedText().color() : Qt::black);
    painter.drawText(row.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(common::Cp1252ToUtf8(entry.title)).trimmed());
    painter.drawPixmap(inner.left() + 1, row.top(), icons_.value(entry.docType));
  }
}

void KeywordListBox::mousePressEvent(QMouseEvent* event) {
  const std::int32_t item = list_.ItemAtRow((event->position().toPoint().y() - contentsRect().top()) / RowHeight());
  if (item < 0) return;
  list_.Select(item);
  update();
  if (event->button() == Qt::RightButton) emit MenuRequested(event->globalPosition().toPoint());
}

void KeywordListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton && list_.Selection() >= 0) emit Opened();
}

}  // namespace app
