/*
 * Draws the quiz board picture and renders the quiz's page screens, saving each as PNG data in a
 * .dbi file. DrawQuizBoardPicture paints a shared background once in the top band: the gradient,
 * the title, the paths between neighbouring cells and the category legend. It copies that
 * background and stamps it into each of the three stacked bands, then draws the cells and the two
 * buttons in that band's look. The screens reuse hyperpage drawing: each script string is parsed
 * and drawn with the page description read from the sources.
 */
#include "datatool/quizpictures.h"

#include <QPainter>

#include "common/cp1252.h"
#include "common/stringtable.h"
#include "datatool/imagefile.h"
#include "datatool/pagepictures.h"
#include "hyperpage/pagescript.h"

namespace datatool {
namespace {

constexpr int kWidth = 611;
constexpr int kHeight = 386;
constexpr int kBands = 3;  // page, hover, pressed

// One colour per category, 1..8.
const QColor kCategoryColours[] = {QColor(200, 90, 70),  QColor(190, 110, 190), QColor(80, 150, 210),
                                   QColor(150, 150, 150), QColor(240, 170, 60),  QColor(70, 180, 170),
                                   QColor(110, 180, 80),  QColor(230, 210, 90)};

// Any category outside 1 to 8, including 0, draws light grey.
QColor CategoryColour(int category) {
  return category >= 1 && category <= 8 ? kCategoryColours[category - 1] : QColor(220, 220, 220);
}

// Cell coordinates are those of the page band; a band moves the rectangle down by band × 386 rows.
QRect RectOf(const store::QuizCell& c, int band) { return QRect(c.x, c.y + band * kHeight, c.width, c.height); }

void DrawPaths(QPainter& p, const store::QuizBoard& board) {
  p.setPen(QPen(QColor(110, 80, 50), 4, Qt::SolidLine, Qt::RoundCap));
  // Lines join cell centres in the page band and are drawn only from the lower-numbered end, so a
  // pair named by both cells gives a single line. The paths are later copied into every band along
  // with the background.
  for (int c = 1; c <= store::kQuizCells; ++c)
    for (int n : board[c - 1].neighbours)
      if (n > c) p.drawLine(RectOf(board[c - 1], 0).center(), RectOf(board[n - 1], 0).center());
}

// A cell: its category's colour, a dot per step of difficulty, its number.
void DrawCell(QPainter& p, const store::QuizCell& c, int number, int band) {
  // The pressed band moves the cell 2 pixels right and down inside its rectangle and darkens it.
  // The hover band lightens it and gives it a thicker, pale outline.
  const int shift = band == 2 ? 2 : 0;
  const QRect r = RectOf(c, band).adjusted(1 + shift, 1 + shift, -1, -1);
  QColor fill = CategoryColour(c.category);
  if (band == 1) fill = fill.lighter(135);
  if (band == 2) fill = fill.darker(130);
  p.setPen(QPen(band == 1 ? QColor(255, 250, 200) : QColor(60, 40, 20), band == 1 ? 3 : 2));
  p.setBrush(fill);
  p.drawRoundedRect(r, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Draws 4 − level dots, placed right to left: level 1 gets 3 dots and level 3 gets 1. A level
  // below 1 draws none.
  for (int d = 0; d < 4 - c.level && c.level >= 1; ++d) p.drawEllipse(QPoint(r.right() - 6 - d * 7, r.top() + 6), 2, 2);
  QFont font("Liberation Sans");
  // The last cell shows a star in a 13-pixel font instead of its number.
  font.setPixelSize(number == store::kQuizCells ? 13 : 11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(30, 20, 10));
  p.drawText(r.adjusted(0, 8, -2, 0), Qt::AlignRight | Qt::AlignBottom,
             number == store::kQuizCells ? QString::fromUtf8("\xe2\x98\x85") : QString::number(number));
}

void DrawButton(QPainter& p, const store::QuizCell& c, const QString& label, int band) {
  const int shift = band == 2 ? 2 : 0;
  const QColor fills[] = {QColor(245, 240, 220), QColor(255, 235, 130), QColor(220, 180, 80)};
  p.setPen(QPen(QColor(90, 80, 60), 2));
  // band indexes the three fills directly, so it must be 0, 1 or 2.
  p.setBrush(fills[band]);
  p.drawRoundedRect(RectOf(c, band).adjusted(1 + shift, 1 + shift, -1, -1), 8, 8);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(RectOf(c, band).adjusted(shift, shift, 0, 0), Qt::AlignCenter | Qt::TextWordWrap, label);
}

void DrawLegend(QPainter& p) {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  p.setFont(font);
  for (int c = 1; c <= 8; ++c) {
    // Swatches and labels share a 12-row pitch. Labels start 2 rows higher so they centre on the
    // 7-row swatch, and label c is string kStrQuizCategory + c.
    const int y = 152 + (c - 1) * 12;
    p.setPen(Qt::NoPen);
    p.setBrush(CategoryColour(c));
    p.drawRect(QRect(500, y, 10, 7));
  }
  p.setPen(QColor(20, 40, 80));
  for (int c = 1; c <= 8; ++c)
    p.drawText(QRect(514, 150 + (c - 1) * 12, 95, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(common::LoadResString(common::kStrQuizCategory + c).data()));
}

// A screen as a hyperpage picture of its script, saved under the picture's name.
void WriteScreen(const std::string& script, const std::filesystem::path& sources, const std::filesystem::path& bmpFolder) {
  // The script is UTF-8 and is converted to cp1252 before parsing. The page's own picture name
  // decides both the description that is read and the output file name.
  const hyperpage::PageScript page = hyperpage::ReadPageScript(*common::Utf8ToCp1252(script));
  SaveImage(DrawPagePicture(page, ReadPageDescription(sources, page.picture)), bmpFolder / (page.picture + ".dbi"),
            "PNG");
}

}  // namespace

QImage DrawQuizBoardPicture(const store::QuizBoard& board) {
  QImage picture(kWidth, kHeight * kBands, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient shade(0, 0, 0, kHeight);
  shade.setColorAt(0, QColor(250, 235, 190));
  shade.setColorAt(1, QColor(215, 185, 130));
  p.fillRect(QRect(0, 0, kWidth, kHeight), shade);
  QFont title("Liberation Serif");
  title.setPixelSize(28);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(90, 50, 20));
  p.drawText(QRect(0, 6, kWidth, 40), Qt::AlignCenter, "Le grand quiz");
  DrawPaths(p, board);
  DrawLegend(p);
  // The copy is taken after the shared drawing and before any cell, so every band starts from the
  // same ground. Band 0 simply redraws the copy over itself.
  const QImage ground = picture.copy(0, 0, kWidth, kHeight);
  for (int band = 0; band < kBands; ++band) {
    p.drawImage(0, band * kHeight, ground);
    for (int c = 1; c <= store::kQuizCells; ++c) DrawCell(p, board[c - 1], c, band);
    // The two buttons take their rectangles from their own board records, not from the cells.
    DrawButton(p, board[store::kQuizTitleButton - 1], "Titre", band);
    DrawButton(p, board[store::kQuizPassButton - 1], "Passer", band);
  }
  return picture;
}

void WriteQuizPictures(const store::QuizBoard& board, const std::filesystem::path& sources,
                       const std::filesystem::path& bmpFolder) {
  SaveImage(DrawQuizBoardPicture(board), bmpFolder / "quiz_sf.dbi", "PNG");
  // Each string in this range is a page script, rendered and saved under the picture name it
  // gives.
  for (int n = common::kStrQuizTitlePage; n <= common::kStrQuizWinnerPage; ++n)
    WriteScreen(std::string(common::LoadResString(n)), sources, bmpFolder);
  // The feedback pictures have no script of their own, so a minimal "BMP:" script naming each one
  // is drawn the same way.
  for (const char* feedback : {"quiz_yes", "quiz_no"}) WriteScreen(std::string("BMP:") + feedback, sources, bmpFolder);
}

}  // namespace datatool
