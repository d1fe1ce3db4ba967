#pragma once
// What a widget that draws its own items (a list, command lines, links, hot
// spots) tells a screen reader: the widget's role and name, and one child per
// item with its role, name, place and selection. The items are asked for each
// time the reader looks, so they follow scrolling and new documents.
#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform::qt {

struct AccessibleItem {
  QAccessible::Role role = QAccessible::ListItem;
  QString name;
  QRect rect;  // in the widget's coordinates
  bool selected = false;
};

class AccessibleItems : public QObject {
  Q_OBJECT
 public:
  using Source = std::function<std::vector<AccessibleItem>()>;
  // Attaches to `widget` (as its child, so it goes with it).
  AccessibleItems(QWidget* widget, QAccessible::Role role, QString name, Source items);

  QAccessible::Role Role() const { return role_; }
  const QString& Name() const { return name_; }
  // Never throws: a source that fails shows no items.
  std::vector<AccessibleItem> Items() const;

 private:
  QAccessible::Role role_;
  QString name_;
  Source items_;
};

}  // namespace platform::qt
