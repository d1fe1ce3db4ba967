/*
 * Lays checkable tool buttons out in a grid of equal cells, `columns_` wide and kRowHeight pixels
 * high per row, and keeps exactly one checked through an exclusive button group. Each button's id
 * is its position, so the group's checked id is the current index and its click signal passes that
 * index on as TabClicked.
 */
#include "app/forms/tabstrip.h"

#include <QButtonGroup>
#include <QToolButton>

namespace app {
namespace {

constexpr int kRowHeight = 23;

}  // namespace

TabStrip::TabStrip(int columns, QWidget* parent)
    : QWidget(parent), columns_(columns), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, &TabStrip::TabClicked);
  setStyleSheet(
      "QToolButton { border: 1px solid #9a9a9a; border-bottom-color: #c8c8c8; border-top-left-radius: 3px;"
      " border-top-right-radius: 3px; background: #e4e4e4; padding: 1px 1px; font-size: 8pt; }"
      "QToolButton:checked { background: palette(window); border-bottom-color: palette(window); font-weight: bold; }");
}

void TabStrip::AddTab(const QIcon& icon, const QString& caption, const QString& tip) {
  auto* tab = new QToolButton(this);
  tab->setObjectName("Tab" + QString::number(count() + 1));
  tab->setIcon(icon);
  tab->setText(caption);
  tab->setToolTip(tip);
  tab->setCheckable(true);
  tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tab->setIconSize(QSize(12, 12));
  tab->setFocusPolicy(Qt::NoFocus);
  // The id is the count before this button joins, so tabs get 0, 1, 2 in order; the first tab
  // added is checked so the strip starts with a current tab.
  group_->addButton(tab, count());
  if (count() == 1) tab->setChecked(true);
  PlaceTabs();
}

int TabStrip::count() const { return static_cast<int>(group_->buttons().size()); }
int TabStrip::currentIndex() const { return group_->checkedId(); }
QToolButton* TabStrip::Tab(int index) const { return static_cast<QToolButton*>(group_->button(index)); }

void TabStrip::setCurrentIndex(int index) {
  // An index with no button gives nullptr and changes nothing.
  if (QToolButton* tab = Tab(index)) tab->setChecked(true);
}

QString TabStrip::tabText(int index) const { return Tab(index) ? Tab(index)->text() : QString(); }
QString TabStrip::tabToolTip(int index) const { return Tab(index) ? Tab(index)->toolTip() : QString(); }

// Rows are rounded up: six tabs in three columns give (6 + 2) / 3 = 2 rows, 46 pixels.
int TabStrip::RowsHeight() const { return ((count() + columns_ - 1) / columns_) * kRowHeight; }

void TabStrip::resizeEvent(QResizeEvent*) { PlaceTabs(); }

void TabStrip::PlaceTabs() {
  const int width = this->width() / columns_;
  // Tab i sits in column i % columns_ and row i / columns_; with three columns, index 3 starts the
  // second row at x 0.
  for (int i = 0; i < count(); ++i)
    Tab(i)->setGeometry((i % columns_) * width, (i / columns_) * kRowHeight, width, kRowHeight);
}

}  // namespace app
