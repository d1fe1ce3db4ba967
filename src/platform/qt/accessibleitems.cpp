/*
 * Exposes the items that a widget draws itself to Qt accessibility. A factory, installed once,
 * answers for any widget that has an AccessibleItems as a direct child, with an ItemsInterface
 * whose children are the source's current items. Each child interface is made on first request,
 * registered with QAccessible, cached by its index, and deleted with its parent. A child holds
 * only its index and asks the parent for the item list on every call. An index past the current
 * list therefore reports invalid and no role.
 */
#include "platform/qt/accessibleitems.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <map>
#include <mutex>

namespace platform::qt {
namespace {

AccessibleItems* ItemsOf(QObject* object) {
  // Only direct children are searched, and the first match is used.
  return object ? object->findChild<AccessibleItems*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

class ItemInterface;

// The widget: its children are the items its source gives now.
class ItemsInterface : public QAccessibleWidget {
 public:
  ItemsInterface(QWidget* widget, AccessibleItems& items)
      : QAccessibleWidget(widget, items.Role(), items.Name()), items_(items) {}
  ~ItemsInterface() override;

  int childCount() const override { return static_cast<int>(items_.Items().size()); }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // Each call copies the source's whole list, so every child query costs one call to the source.
  std::vector<AccessibleItem> Items() const { return items_.Items(); }

 private:
  AccessibleItems& items_;
  // Entries stay after the list shrinks; the affected children then report invalid until the list
  // grows again.
  mutable std::map<int, QAccessible::Id> children_;
};

class ItemInterface : public QAccessibleInterface {
 public:
  ItemInterface(const ItemsInterface& parent, int index) : parent_(parent), index_(index) {}

  bool isValid() const override { return parent_.isValid() && Item().has_value(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_.window(); }
  QAccessibleInterface* parent() const override { return const_cast<ItemsInterface*>(&parent_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const auto item = Item();
    return item && t == QAccessible::Name ? item->name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const auto item = Item();
    if (!item) return {};
    // Item rectangles are in the widget's coordinates, while accessibility wants screen
    // coordinates. For example, an item at (10,20) in a widget placed at (100,200) on screen is
    // reported at (110,220), with the same size.
    const auto* widget = static_cast<QWidget*>(parent_.object());
    return QRect(widget->mapToGlobal(item->rect.topLeft()), item->rect.size());
  }
  QAccessible::Role role() const override {
    const auto item = Item();
    return item ? item->role : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const auto item = Item();
    if (!item) {
      state.invalid = true;
      return state;
    }
    // Only list items are selectable; every live item is focusable.
    state.selectable = item->role == QAccessible::ListItem;
    state.selected = item->selected;
    state.focusable = true;
    return state;
  }
  int Index() const { return index_; }

 private:
  std::optional<AccessibleItem> Item() const {
    auto items = parent_.Items();
    // The index is never negative, because child() rejects negative indices before an interface is
    // made.
    if (index_ >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(index_)];
  }

  const ItemsInterface& parent_;
  int index_;
};

ItemsInterface::~ItemsInterface() {
  // Deleting through QAccessible also drops each id from its registry.
  for (const auto& [index, id] : children_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* ItemsInterface::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  auto found = children_.find(index);
  if (found == children_.end())
    found = children_.emplace(index, QAccessible::registerAccessibleInterface(new ItemInterface(*this, index))).first;
  return QAccessible::accessibleInterface(found->second);
}

int ItemsInterface::indexOfChild(const QAccessibleInterface* child) const {
  // Only children already made by child() are found; any other interface gives -1.
  for (const auto& [index, id] : children_)
    if (QAccessible::accessibleInterface(id) == child) return index;
  return -1;
}

QAccessibleInterface* ItemsInterface::childAt(int x, int y) const {
  // The first item whose rectangle holds the point wins; a point outside every item falls back to
  // the widget's own lookup.
  const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
  const auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].rect.contains(point)) return child(static_cast<int>(i));
  return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  AccessibleItems* items = widget ? ItemsOf(widget) : nullptr;
  // Returning null leaves every other widget to the factories installed elsewhere and to the
  // default interfaces.
  return items ? new ItemsInterface(widget, *items) : nullptr;
}

}  // namespace

AccessibleItems::AccessibleItems(QWidget* widget, QAccessible::Role role, QString name, Source items)
    : QObject(widget), role_(role), name_(std::move(name)), items_(std::move(items)) {
  static std::once_flag installed;
  // std::call_once installs the factory on the first construction only, even when several widgets
  // are built from different threads.
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

std::vector<AccessibleItem> AccessibleItems::Items() const {
  try {
    // Any exception from the source is swallowed, and the widget then shows no items.
    return items_();
  } catch (...) {
    return {};
  }
}

}  // namespace platform::qt
