#pragma once
#include <QIcon>
#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace app {

// A tab strip that wraps its tabs onto two rows, so that all six captions of
// the search tool stay readable in its narrow panel.
class TabStrip : public QWidget {
  Q_OBJECT
 public:
  TabStrip(int columns, QWidget* parent);
  void AddTab(const QIcon& icon, const QString& caption, const QString& tip);
  int count() const;
  int currentIndex() const;
  // Selecting by program is not a click: TabClicked is not sent.
  void setCurrentIndex(int index);
  QString tabText(int index) const;
  QString tabToolTip(int index) const;
  // Height the rows need at the current width.
  int RowsHeight() const;

 signals:
  void TabClicked(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceTabs();
  QToolButton* Tab(int index) const;

  int columns_;
  QButtonGroup* group_;
};

}  // namespace app
