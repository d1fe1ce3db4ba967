/*
 * Fills and places the title band above the text views, sized from the window, the sidebar and the
 * title label's preferred height.
 */
#include "views/headline.h"

#include <QLabel>

#include "common/cp1252.h"

namespace views {

int HeadlineHeight(const ViewContext& context) {
  return context.Control<QLabel>("Headline").sizeHint().height() * ViewContext::kTwips;
}

void ShowHeadline(const ViewContext& context, const store::DocumentRecord& document) {
  QWidget& band = context.Control("BackHead");
  QWidget& sidebar = context.Control("Sidebar");
  auto& headline = context.Control<QLabel>("Headline");
  headline.setText(QString::fromStdString(common::Cp1252ToUtf8(document.Title + " ")));
  const int height = Px(HeadlineHeight(context));
  // The band starts 100 twips from the left, keeps its vertical position, and is 300 twips plus
  // the sidebar narrower than the window.
  band.setGeometry(Px(100), band.y(), Px(context.WindowWidth() - 300) - sidebar.width(), height);
  headline.setGeometry(6, 0, band.width() - 6, height);
  band.show();
  sidebar.show();
}

void HideHeadline(const ViewContext& context) {
  context.Control("BackHead").hide();
  context.Control("Sidebar").hide();
}

}  // namespace views
