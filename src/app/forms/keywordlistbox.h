#pragma once
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "search/keywordlist.h"

class QScrollBar;

namespace app {

// The owner-drawn list "Liste" of the search tool with its scroll bar
// "ListScroll": every paint reads the visible rows through `entryOf`, which
// may throw store::StoreError for a row that cannot be read.
class KeywordListBox : public QFrame {
  Q_OBJECT
 public:
  struct Entry {
    std::string title;  // cp1252, as stored
    int docType = 0;
  };

  explicit KeywordListBox(QWidget* parent);
  void SetSource(std::function<Entry(std::int32_t item)> entryOf) { entryOf_ = std::move(entryOf); }
  search::KeywordList& List() { return list_; }

  // After the range or the size changed: rows, scroll bar and a repaint.
  void Refill();
  // Brings the selection into view and repaints.
  void ShowSelection();
  int RowHeight() const;

 signals:
  void Opened();  // double click with the left button
  void MenuRequested(QPoint global);  // right button on an item

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A row that shows an item now; a row that cannot be read is left out.
  struct VisibleRow {
    std::int32_t item;
    Entry entry;
    QRect rect;
  };
  std::vector<VisibleRow> VisibleRows() const;
  static QString Title(const Entry& entry);
  int WholeRows() const;
  void SyncScrollBar();

  search::KeywordList list_;
  QScrollBar* scroll_;
  std::function<Entry(std::int32_t)> entryOf_;
  QList<QPixmap> icons_;  // by document type, drawn once
};

}  // namespace app
