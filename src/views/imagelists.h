#pragma once
// The main window's small pictures, drawn at run time so that the program
// ships no bitmaps: tab images, tree and list icons, button faces.
#include <QIcon>
#include <QList>

namespace views::images {

// One image per search-tool tab, in tab order.
QList<QIcon> ForTabs();
// Tree and list icons, indexed as the tree files and the history name them:
// 1..13 the document types (1 and 2 also mark the outline's heading levels),
// 14 "everything", 15 mixed media, 16 a web address, 18 a domain, 19 a
// sub-domain, 28 an Internet article.
const QList<QIcon>& OutlineImages();
QIcon CloseIcon();
QIcon AssistantIcon();
// The player's button: play while the media stands, pause while it plays.
QIcon PlayIcon();
QIcon PauseIcon();

}  // namespace views::images
