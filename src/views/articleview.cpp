/*
 * Shows an article under the title band, with a heading tree at its left when the text holds six
 * or more heading tags. ShowArticle sizes the tree and the text box in twips, has the ArticleArea
 * lay the body out, then fills the tree from the module's headings; Leave hides both.
 */
#include "views/articleview.h"

#include <QApplication>
#include <QTreeWidget>

#include "views/imagelists.h"
#include "common/cp1252.h"
#include "views/headline.h"

namespace views {
namespace {

constexpr int kOutlineWidth = 2700;  // twips
constexpr int kOutlineThreshold = 6;

}  // namespace

// Counts each '<' followed by 'U' or 'u'; stopping one short of the end keeps i + 1 in range, and
// "<u>a</u>" counts 1 because the closing tag has '/' after '<'.
int HeadingTagCount(const std::string& body) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < body.size(); ++i)
    if (body[i] == '<' && (body[i + 1] == 'U' || body[i + 1] == 'u')) ++n;
  return n;
}

void ArticleView::Leave() {
  context_.Control("Container").hide();
  context_.Control("Outline").hide();
}

void ArticleView::ShowArticle(const store::DocumentRecord& document) {
  const bool outline = HeadingTagCount(document.Body) >= kOutlineThreshold;
  ShowHeadline(context_, document);
  const int top = 200 + HeadlineHeight(context_);
  const int width = context_.WindowWidth() - 100 - context_.Control("Sidebar").width() * ViewContext::kTwips - 200;
  const int height = context_.WindowHeight() - top - 100 - context_.statusBarHeight();
  QWidget& container = context_.Control("Container");
  QWidget& tree = context_.Control("Outline");
  // The box takes no input while it is moved and laid out, and is enabled again at the end.
  container.setEnabled(false);
  tree.setGeometry(Px(100), Px(top), Px(kOutlineWidth), Px(height));
  // A change between a text with and without outline would show the old text
  // at the new place for a moment.
  if (outline != tree.isVisible()) container.hide();
  // With the tree, the text starts at 100 + 2700 + 100 = 2900 twips and loses 2800 twips of width.
  const int left = outline ? 100 + kOutlineWidth + 100 : 100;
  container.setGeometry(Px(left), Px(top), Px(outline ? width - kOutlineWidth - 100 : width), Px(height));
  area_.Show(document.Body, context_.fontSize(), 90, 90);
  container.show();
  tree.setVisible(outline);
  if (outline) {
    QApplication::processEvents();
    FillOutline();
  }
  container.setEnabled(true);
}

void ArticleView::FillOutline() {
  auto& tree = context_.Control<QTreeWidget>("Outline");
  tree.clear();
  const QList<QIcon>& icons = views::images::OutlineImages();
  QTreeWidgetItem* parent = nullptr;
  // Entries count from 1. A style 3 entry is top-level and becomes the parent of the entries that
  // follow; entries before any such entry stay top-level.
  for (std::size_t i = 1; i <= module_.Headings.Count(); ++i) {
    const hypertext::HeadingEntry& entry = module_.Headings.Entry(i);
    std::string text = entry.text;
    if (!text.empty() && text.back() == ':') text.pop_back();
    const bool main = entry.style == 3;
    auto* item = main || !parent ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(parent);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(text)));
    item->setIcon(0, icons.value(main ? 2 : 1));
    item->setData(0, Qt::UserRole, entry.y);
    if (main) {
      parent = item;
      item->setExpanded(true);
    }
  }
}

}  // namespace views
