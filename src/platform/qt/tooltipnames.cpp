/*
 * An event filter that, on Polish and on each tool-tip change, copies a widget's tool tip into its
 * accessible name, unless the widget is a button or label showing text. A property marks names set
 * this way, so a later tip replaces them while other names stay. It never consumes events.
 */
#include "platform/qt/tooltipnames.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

namespace platform::qt {
namespace {

// Marks a name that came from the tool tip, so that a new tip renames it.
constexpr const char* kFromToolTip = "accessibleNameFromToolTip";

bool HasCaption(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return !button->text().isEmpty();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return !label->text().isEmpty();
  return false;
}

}  // namespace

bool ToolTipNames::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Polish && event->type() != QEvent::ToolTipChange) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->toolTip().isEmpty() || HasCaption(*widget)) return false;
  if (widget->accessibleName().isEmpty() || widget->property(kFromToolTip).toBool()) {
    widget->setAccessibleName(widget->toolTip());
    widget->setProperty(kFromToolTip, true);
  }
  return false;
}

}  // namespace platform::qt
