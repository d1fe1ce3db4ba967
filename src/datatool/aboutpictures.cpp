/*
 * Draws the two pictures of the About box and saves them to the bitmap folder. DrawFrame paints
 * the backdrop: a gradient plate with the title, stars and a bevelled well around the credits
 * window and scroll bar. DrawCredits paints a tall white strip of headings and lines, as wide as
 * the credits window, with blank space above and below.
 */
#include "datatool/aboutpictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <utility>

#include "datatool/imagefile.h"

namespace datatool {
namespace {

constexpr int kFrameWidth = 456;
constexpr int kFrameHeight = 400;
// Its width of 267 matches kCreditsWidth, and its height of 239 is the tail added in DrawCredits.
const QRect kCreditsWindow(154, 140, 267, 239);
const QRect kScrollBarPlace(427, 140, 15, 239);
constexpr int kCreditsWidth = 267;

// Who made this edition; a heading, then its lines.
const std::pair<const char*, const char*> kCredits[] = {
    {"Savoria 1999", "Encyclopédie multimédia\nÉdition pour Linux"},
    {"Rédaction", "Articles, légendes et itinéraires\nécrits par l'équipe de Savoria"},
    {"Illustrations", "Cartes, schémas, portraits et paysages\ndessinés par nos générateurs\nau moment de la construction"},
    {"Sons", "Voix de synthèse espeak-ng\nBruitages et musiques synthétisés"},
    {"Vidéos et maquettes 3D", "Images calculées une à une,\nencodées avec FFmpeg"},
    {"Poèmes", "Vers allemands originaux\npour le générateur de poèmes"},
    {"Programmation", "C++20 et Qt 6\nFFmpeg, SDL2, libcurl"},
    {"Remerciements", "À toutes celles et ceux qui ont relu,\ntesté et corrigé cette édition"},
    {"", "Bonne découverte !"},
};

QFont Font(int pixels, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A deep blue plate with the title, and a bevelled well around the credits.
QImage DrawFrame() {
  QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient plate(0, 0, 0, kFrameHeight);
  plate.setColorAt(0.0, QColor(24, 46, 96));
  plate.setColorAt(1.0, QColor(8, 18, 44));
  painter.fillRect(image.rect(), plate);
  painter.setPen(QColor(230, 200, 120));
  painter.setFont(Font(34, true));
  painter.drawText(QRect(0, 24, kFrameWidth, 50), Qt::AlignCenter, "Savoria 1999");
  painter.setFont(Font(15, false));
  painter.setPen(QColor(200, 210, 235));
  painter.drawText(QRect(0, 76, kFrameWidth, 30), Qt::AlignCenter, "L'encyclopédie de toute la famille");
  // Stars on the left, where the plate is bare.
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    painter.setBrush(QColor(255, 255, 255, 60 + (i * 37) % 160));
    // Positions and alphas come from i alone, so every run draws the same stars: i = 1 gives (65,
    // 227) with alpha 97.
    painter.drawEllipse(QPointF(12 + (i * 53) % 128, 130 + (i * 97) % 250), 1.2, 1.2);
  }
  // The well covers both the credits window and the scroll bar place, 4 pixels outside them. The
  // outer light rule sits 3 pixels further out.
  const QRect well = kCreditsWindow.united(kScrollBarPlace).adjusted(-4, -4, 4, 4);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0), 2));
  painter.drawRect(well);
  painter.setPen(QPen(QColor(140, 160, 210), 1));
  painter.drawRect(well.adjusted(-3, -3, 3, 3));
  painter.fillRect(kCreditsWindow, Qt::white);
  return image;
}

// White, a heading in bold and its lines, the title low in the window during
// the pause, and blank below the last line so that it can rise to the top.
QImage DrawCredits() {
  constexpr int kLead = 100;
  constexpr int kHeading = 22;
  constexpr int kLine = 18;
  constexpr int kGap = 36;
  // The lead plus one window height (239) of blank space. Then each section adds heading, lines
  // and gap: the first adds 22 + 2 × 18 + 36 = 94, and the whole strip is 1185 pixels high.
  int height = kLead + 239;
  for (const auto& [heading, lines] : kCredits)
    height += kHeading + kLine * (1 + static_cast<int>(QString(lines).count('\n'))) + kGap;
  QImage image(kCreditsWidth, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  int y = kLead;
  for (const auto& [heading, lines] : kCredits) {
    painter.setPen(QColor(24, 46, 96));
    painter.setFont(Font(16, true));
    // The last section's heading is empty but still takes its 22 pixels, so the drawing matches
    // the height computed above.
    painter.drawText(QRect(0, y, kCreditsWidth, kHeading), Qt::AlignCenter, QString::fromUtf8(heading));
    y += kHeading;
    painter.setPen(Qt::black);
    painter.setFont(Font(13, false));
    for (const QString& line : QString::fromUtf8(lines).split('\n')) {
      painter.drawText(QRect(0, y, kCreditsWidth, kLine), Qt::AlignCenter, line);
      y += kLine;
    }
    y += kGap;
  }
  return image;
}

}  // namespace

void WriteAboutPictures(const std::filesystem::path& bitmapFolder) {
  // The frame is saved as PNG and the credits as BMP, each under its own fixed file name in the
  // same folder.
  SaveImage(DrawFrame(), bitmapFolder / "velabout.dbi", "PNG");
  SaveImage(DrawCredits(), bitmapFolder / "velinfo.bmp", "BMP");
}

}  // namespace datatool
