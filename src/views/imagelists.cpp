/*
 * Builds the window's small icons with QPainter at run time. Draw renders a drawing function onto
 * a transparent, antialiased square pixmap, 16 pixels unless told otherwise. Book, Folder and Disc
 * return such functions for a colour and a letter, and the public functions combine them.
 * OutlineImages builds its list once, and its positions are the indices that tree files and the
 * history use, so its entries must keep their places.
 */
#include "views/imagelists.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace views::images {
namespace {

using Drawing = std::function<void(QPainter&)>;

// The drawings' coordinates assume the default 16-pixel square.
QIcon Draw(const Drawing& drawing, int size = 16) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing(painter);
  return QIcon(pixmap);
}

// Coordinates on half pixels centre the one-pixel lines on pixels, so they stay sharp under
// antialiasing.
Drawing Book(QColor cover) {
  return [cover](QPainter& p) {
    p.setPen(QPen(cover.darker(160), 1));
    p.setBrush(cover);
    // The cover has a darker edge; two white lines suggest text.
    p.drawRoundedRect(QRectF(3.5, 2.5, 10, 12), 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(6, 5.5), QPointF(11, 5.5));
    p.drawLine(QPointF(6, 8.5), QPointF(11, 8.5));
  };
}

Drawing Folder(QColor colour) {
  return [colour](QPainter& p) {
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    QPainterPath path;
    // Outline of a folder with a tab on its upper left.
    path.moveTo(1.5, 4.5);
    path.lineTo(6, 4.5);
    path.lineTo(7.5, 6);
    path.lineTo(14.5, 6);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
  };
}

Drawing Disc(QColor colour, const char* letter) {
  // The letter pointer is stored in the returned function, so it must outlive it; every caller
  // passes a literal.
  return [colour, letter](QPainter& p) {
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::white);
    QFont font("Liberation Sans", 7, QFont::Bold);
    p.setFont(font);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  };
}

}  // namespace

// Six icons, one per search-tool tab in tab order.
QList<QIcon> ForTabs() {
  return {Draw(Folder(QColor(230, 190, 80))), Draw(Disc(QColor(70, 130, 200), "M")),
          Draw(Disc(QColor(120, 120, 120), "T")), Draw(Disc(QColor(90, 160, 90), "H")),
          Draw(Disc(QColor(210, 80, 80), "F")), Draw(Disc(QColor(150, 90, 170), "V"))};
}

namespace {

QList<QIcon> DrawOutlineImages() {
  // Document types 0..13, one colour each, so lists read at a glance.
  const QColor kinds[] = {Qt::gray, QColor(60, 110, 180), QColor(60, 160, 90), QColor(200, 140, 40),
                          QColor(190, 60, 60), QColor(130, 100, 60), QColor(40, 150, 150),
                          QColor(150, 80, 170), QColor(60, 140, 60), QColor(200, 100, 150),
                          QColor(230, 120, 30), QColor(90, 90, 150), QColor(100, 100, 100),
                          QColor(170, 140, 60)};
  QList<QIcon> icons;
  // Indices 0 to 13: one book per document-type colour.
  for (const QColor& colour : kinds) icons.append(Draw(Book(colour)));
  // Indices 14 to 19: the star, "M" and "@" discs, an empty slot at 17, then two folders of
  // different yellows at 18 and 19.
  icons.append(Draw(Disc(QColor(40, 90, 160), "*")));
  icons.append(Draw(Disc(QColor(70, 130, 200), "M")));
  icons.append(Draw(Disc(QColor(30, 120, 200), "@")));
  icons.append(QIcon());
  icons.append(Draw(Folder(QColor(230, 190, 80))));
  icons.append(Draw(Folder(QColor(240, 215, 140))));
  while (icons.size() < 26) icons.append(QIcon());
  icons.append(Draw(Book(QColor(235, 235, 235))));  // 26: a stop of a tour still to visit
  // Index 27 stays empty; 28 is the "@" disc again.
  icons.append(QIcon());
  icons.append(Draw(Disc(QColor(30, 120, 200), "@")));
  icons.append(Draw(Disc(QColor(40, 150, 60), "v")));  // 29: a stop already visited
  return icons;
}

}  // namespace

const QList<QIcon>& OutlineImages() {
  // Every list refill and every document shown asks for them: draw them once.
  static const QList<QIcon> icons = DrawOutlineImages();
  return icons;
}

// A 14-pixel cross.
QIcon CloseIcon() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
  }, 14);
}

QIcon AssistantIcon() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    // A lens at the upper left with its handle reaching the lower right corner.
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
  });
}

QIcon PlayIcon() {
  return Draw([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 40));
    // A green triangle pointing right.
    p.drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(13.5, 8), QPointF(4, 13.5)}));
  });
}

QIcon PauseIcon() {
  return Draw([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 40));
    // Two bars with a two-pixel gap.
    p.drawRect(QRectF(3.5, 2.5, 3.5, 11));
    p.drawRect(QRectF(9, 2.5, 3.5, 11));
  });
}

}  // namespace views::images
