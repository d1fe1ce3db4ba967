#include "platform/qt/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>

namespace platform::qt {
namespace {

// Marks a name that came from the tool tip, so that a new tip renames it.
constexpr const char* kFromToolTip = "accessibleNameFromToolTip";

bool HasCaption(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return !button->text().isEmpty();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return !label->text().isEmpty();
  return false;
}

void NameFromToolTip(QWidget& widget) {
  if (widget.toolTip().isEmpty() || HasCaption(widget)) return;
  if (widget.accessibleName().isEmpty() || widget.property(kFromToolTip).toBool()) {
    widget.setAccessibleName(widget.toolTip());
    widget.setProperty(kFromToolTip, true);
  }
}

// A scroll area keeps its scroll bars in containers of their own.
void NameAfterScrolledArea(QScrollBar& bar) {
  if (!bar.accessibleName().isEmpty() || !bar.parentWidget()) return;
  const auto* area = qobject_cast<const QAbstractScrollArea*>(bar.parentWidget()->parentWidget());
  if (area && !area->accessibleName().isEmpty()) bar.setAccessibleName("Défilement : " + area->accessibleName());
}

}  // namespace

bool AccessibleNames::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Polish && type != QEvent::ToolTipChange && type != QEvent::Show) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  if (type == QEvent::Polish || type == QEvent::ToolTipChange) NameFromToolTip(*widget);
  // A scroll area's bars are made, and polished, before the area has its name.
  if (auto* bar = qobject_cast<QScrollBar*>(widget); bar && type == QEvent::Show) NameAfterScrolledArea(*bar);
  return false;
}

}  // namespace platform::qt
