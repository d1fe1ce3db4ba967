/*
 * Renders the timeline page pictures and the slider picture with Qt and saves them as PNG under
 * .dbi names. For each page, WriteTimelinePictures draws the background: a gradient chosen by the
 * page index, a title band, the axis and the page number. It then draws one card for each event at
 * the rectangle stored in that event's TimelineEvent, so the pictures agree with the records built
 * from the same pages. Text held in cp1252 is converted to UTF-8 before drawing.
 * WriteTimelineSlider draws the plain track and the lit thumb as two rows stacked in one image.
 */
#include "datatool/timelinepictures.h"

#include <algorithm>

#include <QImage>
#include <QLinearGradient>
#include <QFontMetrics>
#include <QPainter>

#include "common/cp1252.h"
#include "datatool/imagefile.h"

namespace datatool {
namespace {

// These are the same 610 × 350 that timelinesource.cpp uses to place and check the card
// rectangles.
constexpr int kWidth = 610;
constexpr int kHeight = 350;
// The axis at y 186 lies between the upper card row (78 to 144) and the lower row (222 to 288)
// placed by timelinesource.cpp.
constexpr int kAxis = 186;

QString Text(const std::string& cp1252) { return QString::fromStdString(common::Cp1252ToUtf8(cp1252)); }

void DrawBackground(QPainter& p, int page, const TimelineSourcePage& source) {
  // The hue steps 23 degrees per page and wraps at 360; page 14 gets 322.
  const QColor era = QColor::fromHsv((page * 23) % 360, 60, 235);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, era.lighter(112));
  sky.setColorAt(1, era.darker(108));
  p.fillRect(0, 0, kWidth, kHeight, sky);
  // The top 44 rows are the title band. The title and the period share its rectangle, one aligned
  // left and one right.
  p.fillRect(0, 0, kWidth, 44, era.darker(160));
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Serif", 15, QFont::Bold));
  p.drawText(QRect(14, 0, kWidth - 28, 44), Qt::AlignLeft | Qt::AlignVCenter, Text(source.title));
  p.setFont(QFont("DejaVu Sans", 10));
  p.drawText(QRect(14, 0, kWidth - 28, 44), Qt::AlignRight | Qt::AlignVCenter, Text(source.period));
  // The axis runs from edge to edge, so that the pages join into one strip.
  p.setPen(QPen(era.darker(220), 4));
  p.drawLine(0, kAxis, kWidth, kAxis);
  p.setPen(QPen(era.darker(220), 1));
  // Ticks every 61 px fall at 0, 61, …, 549, ten in all; x 610 lies outside the image.
  for (int x = 0; x < kWidth; x += 61) p.drawLine(x, kAxis - 6, x, kAxis + 6);
  p.setFont(QFont("DejaVu Sans", 8));
  // The page count shown is fixed at 15, whatever the size of `pages`.
  p.drawText(QRect(kWidth - 80, kHeight - 20, 72, 16), Qt::AlignRight,
             QString("page %1 / 15").arg(page + 1));
}

void DrawCard(QPainter& p, const TimelineCard& card) {
  const store::TimelineEvent& e = card.event;
  const QRect box(e.Left, e.Top, e.Right - e.Left, e.Bottom - e.Top);
  const int centre = box.center().x();
  p.setPen(QPen(QColor(60, 50, 40), 2));
  // The stem leaves from the card edge nearer the axis: the bottom edge for a card above it, the
  // top edge for a card below it.
  p.drawLine(centre, box.top() < kAxis ? box.bottom() : box.top(), centre, kAxis);
  p.setBrush(QColor(60, 50, 40));
  p.drawEllipse(QPoint(centre, kAxis), 6, 6);
  p.setBrush(QColor(255, 252, 240));
  // The box is inset by 1 px so that the 2 px pen stays inside the card's rectangle.
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 6, 6);
  p.setPen(QColor(130, 30, 20));
  // Long dates ("vers 15 000 av. J.-C.") get a narrower face rather than spill.
  const QString date = Text(card.date);
  QFont font("DejaVu Sans", 8, QFont::Bold);
  // The width is measured with the bold regular face. When the date is wider than the box less 8
  // px, only the family switches to condensed; there is no further shrinking.
  if (QFontMetrics(font).horizontalAdvance(date) > box.width() - 8) font.setFamily("DejaVu Sans Condensed");
  p.setFont(font);
  p.drawText(box.adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop, date);
  p.setPen(Qt::black);
  p.setFont(QFont("DejaVu Sans", 8));
  // The caption starts 20 px down, below the date line, and wraps within the card's width.
  p.drawText(box.adjusted(5, 20, -5, -3), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             Text(card.event.Caption));
}

}  // namespace

void WriteTimelinePictures(const std::vector<TimelineSourcePage>& pages, const std::filesystem::path& bmpFolder) {
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // There is no fill here because DrawBackground paints every pixel.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBackground(p, static_cast<int>(page), pages[page]);
    for (const TimelineCard& card : pages[page].cards) DrawCard(p, card);
    // Painting must be ended before the image is saved.
    p.end();
    // Page numbers get two digits: page 3 becomes tml_03.dbi and page 12 becomes tml_12.dbi.
    const std::string name = (page < 10 ? "tml_0" : "tml_") + std::to_string(page) + ".dbi";
    SaveImage(image, bmpFolder / name, "PNG");
  }
}

void WriteTimelineSlider(const std::filesystem::path& bmpFolder) {
  constexpr int kSliderWidth = 560, kRow = 30;
  // 560 / 15 ≈ 37.33 px per page, fractional, hence the QPointF lines below.
  constexpr double kPage = double(kSliderWidth) / 15;
  QImage image(kSliderWidth, 2 * kRow, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The same layout is drawn twice, first the track in rows 0 to 29 and then the lit thumb in rows
  // 30 to 59, differing only in colour and ridges.
  for (const bool thumb : {false, true}) {
    const int top = thumb ? kRow : 0;
    QLinearGradient metal(0, top, 0, top + kRow);
    metal.setColorAt(0, thumb ? QColor(250, 224, 150) : QColor(120, 96, 70));
    metal.setColorAt(0.5, thumb ? QColor(214, 168, 80) : QColor(84, 64, 46));
    metal.setColorAt(1, thumb ? QColor(150, 104, 40) : QColor(60, 44, 32));
    p.fillRect(0, top, kSliderWidth, kRow, metal);
    // The groove the thumb runs in, with a notch at the start of every page.
    p.setPen(QPen(thumb ? QColor(120, 80, 30) : QColor(30, 22, 16), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(6, top + kRow / 2, kSliderWidth - 6, top + kRow / 2);
    p.setPen(QPen(thumb ? QColor(255, 246, 214) : QColor(170, 146, 110), 1));
    for (int page = 0; page <= 15; ++page) {
      // Sixteen notches, pages 0 to 15. Page 15 falls at x 560, which is clamped to 559 so the
      // last notch stays inside the image.
      const double x = std::min(page * kPage, kSliderWidth - 1.0);
      p.drawLine(QPointF(x, top + 4), QPointF(x, top + 9));
      p.drawLine(QPointF(x, top + kRow - 9), QPointF(x, top + kRow - 4));
    }
    if (!thumb) continue;
    // Ridges for the finger, wherever the thumb stands.
    p.setPen(QPen(QColor(255, 240, 200, 150), 1));
    // The ridges cover the full width because the viewer may show any part of the lower row as the
    // thumb.
    for (int x = 2; x < kSliderWidth; x += 4) p.drawLine(x, top + 11, x, top + kRow - 11);
  }
  p.end();
  SaveImage(image, bmpFolder / "veltime.dbi", "PNG");
}

}  // namespace datatool
