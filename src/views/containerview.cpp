/*
 * Shows a summary document as its picture in a label, with a list of its container tags over it; a
 * double click on an item opens the document the item names. Each item keeps its target as the key
 * "a" plus the number in its Str form, which ContainerItemIdent reads back.
 */
#include "views/containerview.h"

#include <QLabel>
#include <QTreeWidget>

#include "views/imagelists.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "hypertext/containertags.h"
#include "media/dbipicture.h"
#include "views/headline.h"

namespace views {

ContainerView::ContainerView(const ViewContext& context) : context_(context) {
  auto& list = context_.Control<QTreeWidget>("ContainerList");
  QObject::connect(&list, &QTreeWidget::itemDoubleClicked, &list, [this](QTreeWidgetItem* item) { Open(item); });
}

void ContainerView::ShowContainer(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  const int top = 200 + HeadlineHeight(context_);
  const int width = context_.WindowWidth() - 100 - context_.Control("Sidebar").width() * ViewContext::kTwips - 200;
  const int height = context_.WindowHeight() - top - 100 - context_.statusBarHeight();
  auto& art = context_.Control<QLabel>("ContainerArt");
  art.setPixmap(QPixmap::fromImage(media::LoadDbiPicture(context_.media.BitmapFolder, document.MediaName)));
  art.setGeometry(Px(100), Px(top), Px(width), Px(height));
  auto& list = context_.Control<QTreeWidget>("ContainerList");
  // Placed in pixels, 120 below the top of the picture's content and 120 shorter than it.
  list.setGeometry(0, 120, art.contentsRect().width(), art.contentsRect().height() - 120);
  list.clear();
  const QList<QIcon>& icons = views::images::OutlineImages();
  for (const hypertext::ContainerItem& tag : hypertext::ReadContainerTags(document.Body)) {
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, QString::fromStdString(common::Cp1252ToUtf8(tag.label)));
    // A kind with no image in the list gets an empty icon, as QList::value returns a default QIcon
    // out of range.
    item->setIcon(0, icons.value(tag.kind));
    // The key names the document: "a" and the number in its Str form.
    item->setData(0, Qt::UserRole, QString::fromStdString("a" + common::StrForm(tag.number)));
  }
  art.show();
}

void ContainerView::Open(QTreeWidgetItem* item) { context_.showDocument(ContainerItemIdent(*item)); }

std::int32_t ContainerItemIdent(const QTreeWidgetItem& item) {
  const std::string key = item.data(0, Qt::UserRole).toString().toStdString();
  // Skips the leading character; the min keeps substr in range, so an empty key reads an empty
  // string.
  return static_cast<std::int32_t>(common::ReadNumber(key.substr(std::min<std::size_t>(1, key.size()))));
}

}  // namespace views
