/*
 * Draws each hyperpage's picture as one tall image of kBands stacked bands, each a page high, and
 * writes it to the media folder together with the pictures its spots name. WritePagePictures reads
 * each itinerary and activity page and looks up its optional description through
 * ReadPageDescription and ParsePageDescription. DrawPagePicture paints band 0 (scenery, tip paper,
 * labelled buttons), copies it into the other bands, then overlays each spot's look per band and
 * the sprite sheets. RectOf maps a page rectangle into a band by moving it down whole page
 * heights.
 */
#include "datatool/pagepictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "datatool/imagefile.h"
#include "datatool/picturegenerators.h"
#include "datatool/seededrandom.h"
#include "hyperpage/hyperpageclass.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

using hyperpage::kPageHeight;
using hyperpage::kPageWidth;
// Bands in order are page, hover, pressed and solved; RectOf(r, band) moves r down by band *
// kPageHeight, so a spot at y1 = 100 lands at 100 + 2 * kPageHeight in the pressed band.
constexpr int kBands = 4;

struct Scenery {
  const char* name;
  QColor sky, ground, title;
};
constexpr Scenery kSceneries[] = {
    {"ciel", QColor(120, 170, 230), QColor(90, 150, 80), QColor(20, 40, 110)},
    {"mer", QColor(150, 200, 235), QColor(40, 100, 160), QColor(10, 50, 100)},
    {"foret", QColor(170, 210, 170), QColor(50, 110, 60), QColor(20, 70, 30)},
    {"nuit", QColor(20, 30, 70), QColor(40, 40, 60), QColor(230, 230, 250)},
};

// An unknown or empty scenery name falls back to the first entry, so a page without a description
// gets the "ciel" colours.
const Scenery& SceneryOf(const std::string& name) {
  for (const Scenery& s : kSceneries)
    if (name == s.name) return s;
  return kSceneries[0];
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QRect RectOf(const hyperpage::PageRect& r, int band) {
  return QRect(r.x1, r.y1 + band * kPageHeight, r.Width(), r.Height());
}

// The seed is taken by value, so the hill line depends only on what the caller passes. The ground
// is a polygon through points every 40 pixels, each near row 300 moved between −25 and +20, closed
// along the page bottom. An empty title skips the heading.
void DrawScenery(QPainter& p, const PageDescription& d, std::uint32_t seed) {
  const Scenery& s = SceneryOf(d.scenery);
  QLinearGradient sky(0, 0, 0, kPageHeight);
  sky.setColorAt(0, s.sky.lighter(130));
  sky.setColorAt(1, s.sky);
  p.fillRect(QRect(0, 0, kPageWidth, kPageHeight), sky);
  QPainterPath hills(QPointF(0, kPageHeight));
  for (int x = 0; x <= kPageWidth; x += 40) hills.lineTo(x, 300 + RandomBetween(seed, -25, 20));
  hills.lineTo(kPageWidth, kPageHeight);
  hills.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(s.ground);
  p.drawPath(hills);
  if (d.title.empty()) return;
  QFont font("Liberation Serif");
  font.setPixelSize(28);
  font.setBold(true);
  p.setFont(font);
  p.setPen(s.title);
  p.drawText(QRect(0, 8, kPageWidth, 44), Qt::AlignCenter, FromUtf8(d.title));
}

// shift moves only the top-left corner of both frame and text, so with 2 the button looks pushed
// towards its bottom-right corner.
void DrawButton(QPainter& p, const QRect& r, const QString& label, QColor fill, QColor edge, int shift) {
  p.setPen(QPen(edge, 2));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(1 + shift, 1 + shift, -1, -1), 8, 8);
  p.setPen(Qt::black);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.drawText(r.adjusted(4 + shift, 2 + shift, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
}

// The pattern lines up with the page, whichever band it is drawn in.
void DrawCardBack(QPainter& p, const QRect& r, int band) {
  p.setBrushOrigin(0, band * kPageHeight);
  p.setPen(QPen(QColor(40, 40, 90), 2));
  p.setBrush(QBrush(QColor(70, 90, 170), Qt::DiagCrossPattern));
  // The light fill goes under the patterned rounded rectangle, which lays its cross-hatch over it;
  // the origin is then put back so later brushes start from the image corner.
  p.fillRect(r.adjusted(1, 1, -1, -1), QColor(200, 210, 240));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  p.setBrushOrigin(0, 0);
}

void DrawCardFace(QPainter& p, const QRect& r, const QString& label, bool solved) {
  DrawButton(p, r, label, solved ? QColor(190, 230, 180) : QColor(255, 250, 225),
             solved ? QColor(40, 130, 40) : QColor(150, 110, 40), 0);
}

// The looks of one hot spot in the hover, pressed and solved bands.
void DrawSpot(QPainter& p, const hyperpage::PageSpot& spot, const QString& label) {
  // Spots whose rectangle fails Valid get no look in any band.
  if (!spot.rect.Valid()) return;
  if (spot.kind == hyperpage::SpotKind::Memory) {
    // Memory cards show their back in the page and hover bands, the plain face in the pressed band
    // and the green face in the solved band.
    for (int band : {0, 1}) DrawCardBack(p, RectOf(spot.rect, band), band);
    DrawCardFace(p, RectOf(spot.rect, 2), label, false);
    DrawCardFace(p, RectOf(spot.rect, 3), label, true);
    return;
  }
  if (label.isEmpty()) {  // a spot over the scenery: only its hover and pressed looks frame it
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 60), 3));
    p.drawRect(RectOf(spot.rect, 1).adjusted(1, 1, -2, -2));
    p.setPen(QPen(QColor(255, 140, 0), 3));
    p.drawRect(RectOf(spot.rect, 2).adjusted(2, 2, -2, -2));
    return;
  }
  // Band 0 gets the same button that DrawPagePicture already put there, hover lights it in yellow
  // and pressed shifts it by 2 pixels; the solved band keeps the copied page button.
  DrawButton(p, RectOf(spot.rect, 0), label, QColor(245, 240, 220), QColor(90, 80, 60), 0);
  DrawButton(p, RectOf(spot.rect, 1), label, QColor(255, 235, 130), QColor(200, 120, 0), 0);
  DrawButton(p, RectOf(spot.rect, 2), label, QColor(220, 180, 80), QColor(120, 60, 0), 2);
}

// Cell `frame` of `cells` of a sprite drawn in `r`.
void DrawSprite(QPainter& p, const std::string& kind, const QRectF& r, int frame, int cells) {
  // phase runs from 0 up to (cells − 1) / cells, so the step after the last cell would equal cell
  // 0 and the cycle loops without a jump.
  const double phase = double(frame) / cells;
  const QPointF c = r.center();
  const double size = std::min(r.width(), r.height()) / 2 - 1;
  // save and restore keep this sprite's pen, brush and hints from leaking into the drawing that
  // follows.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (kind == "soleil") {
    p.setPen(QPen(QColor(250, 200, 30), 2));
    for (int k = 0; k < 12; ++k) {
      // Rays turn by phase × 30°, the spacing of 12 rays, so one full cycle brings the sun back to
      // its first look.
      const double a = 2 * M_PI * k / 12 + phase * M_PI / 6;
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * size * 0.55, c + QPointF(std::cos(a), std::sin(a)) * size);
    }
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(c, size * 0.5, size * 0.5);
  } else if (kind == "oiseau") {
    const double lift = std::sin(phase * 2 * M_PI) * size * 0.7;
    p.setPen(QPen(QColor(30, 30, 40), 3));
    p.drawLine(c, c + QPointF(-size, -lift));
    p.drawLine(c, c + QPointF(size, -lift));
  } else if (kind == "bateau") {
    const QPointF at = c + QPointF(0, std::sin(phase * 2 * M_PI) * size * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 30));
    p.drawPolygon(QPolygonF({at + QPointF(-size, 0), at + QPointF(size, 0), at + QPointF(size * 0.6, size * 0.4),
                             at + QPointF(-size * 0.6, size * 0.4)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({at + QPointF(0, -size), at + QPointF(0, -2), at + QPointF(size * 0.7, -2)}));
  } else {  // "moulin" and anything else: four turning sails
    p.setPen(QPen(QColor(90, 60, 40), 2));
    p.setBrush(QColor(240, 240, 230));
    for (int k = 0; k < 4; ++k) {
      // Sails turn by phase × 90°, the spacing of four sails, giving the same seamless loop.
      const double a = phase * M_PI / 2 + k * M_PI / 2;
      const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * size;
      const QPointF side = QPointF(-std::sin(a), std::cos(a)) * size * 0.18;
      p.drawPolygon(QPolygonF({c, tip, tip + side, c + side}));
    }
    p.setBrush(QColor(90, 60, 40));
    p.drawEllipse(c, 3, 3);
  }
  p.restore();
}

// Each cell stands on the scenery of the place where the first animation of
// its object shows it, so that the frames blend in.
void DrawSprites(QPainter& p, const hyperpage::PageScript& page, const PageDescription& d, const QImage& scenery) {
  for (int index = 1; index <= hyperpage::kMaxObjects; ++index) {
    const hyperpage::SpriteObject* o = page.Object(index);
    if (!o) continue;
    QPoint place;
    // Walking the animations backwards leaves place at the first animation that shows this object;
    // with none it stays at (0, 0).
    for (auto it = page.animations.rbegin(); it != page.animations.rend(); ++it)
      if (it->object == index) place = QPoint(it->x, it->y);
    // The backdrop is cut from the page band, so it also carries any tip paper and labelled
    // buttons lying at that place.
    const QImage backdrop = scenery.copy(QRect(place, QSize(o->width, o->height)));
    // An object without a description entry gets an empty kind, which DrawSprite draws as sails.
    const auto kind = d.sprites.count(index) ? d.sprites.at(index) : std::string();
    for (int f = 0; f < o->frames; ++f) {
      // Cells fill the sheet row by row: with 4 columns of 30 pixels, frame 5 sits at o->x + 30,
      // one cell height below o->y.
      const QRectF cell(o->x + f % o->columns * o->width, o->y + f / o->columns * o->height, o->width, o->height);
      p.drawImage(cell.topLeft(), backdrop);
      DrawSprite(p, kind, cell, f, o->frames);
    }
  }
}

void DrawTipPaper(QPainter& p, const hyperpage::PageRect& r) {
  p.setPen(QPen(QColor(150, 130, 80), 1));
  p.setBrush(QColor(255, 250, 215));
  // The paper reaches 4 pixels beyond the tip rectangle on every side.
  p.drawRect(QRect(r.x1 - 4, r.y1 - 4, r.Width() + 8, r.Height() + 8));
}

}  // namespace

PageDescription ParsePageDescription(const std::string& text, const std::filesystem::path& file) {
  PageDescription d;
  std::istringstream lines(text);
  std::string line;
  // number counts every line, blank and comment lines too, so error messages point at the real
  // line of the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // Dropping a trailing carriage return lets files with CRLF line ends parse the same as LF
    // files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) throw SourceError(file.string() + ":" + std::to_string(number) + ": « clé: valeur » attendu");
    // The key is taken exactly as written before the colon, so "titre :" with a space before the
    // colon is an unknown key.
    const std::string key = line.substr(0, colon);
    const std::string value = TrimBlanks(std::string_view(line).substr(colon + 1));
    if (key == "titre") {
      d.title = value;
    } else if (key == "fond") {
      d.scenery = value;
    } else if (key.rfind("objet ", 0) == 0) {
      d.sprites[static_cast<int>(common::ReadNumber(key.substr(6)))] = value;
    } else if (!key.empty() && std::isdigit(static_cast<unsigned char>(key[0]))) {
      d.labels[static_cast<int>(common::ReadNumber(key))] = value;
    } else {
      throw SourceError(file.string() + ":" + std::to_string(number) + ": clé inconnue « " + key + " »");
    }
  }
  return d;
}

PageDescription ReadPageDescription(const std::filesystem::path& sources, const std::string& name) {
  const auto file = sources / "pages" / (name + ".txt");
  // A missing file yields an empty description: no heading, the fallback scenery and only the
  // hover and pressed frames for every non-memory spot.
  if (!std::filesystem::exists(file)) return {};
  // The file is read in binary mode; ParsePageDescription strips the carriage returns itself.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return ParsePageDescription(text.str(), file);
}

QImage DrawPagePicture(const hyperpage::PageScript& page, const PageDescription& d) {
  // The image starts with undefined pixels; DrawScenery fills all of band 0 and the band copies
  // cover the rest before anything else is drawn there.
  QImage picture(kPageWidth, kPageHeight * kBands, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawScenery(p, d, SeedOf(d.title + d.scenery));
  if (page.tip) DrawTipPaper(p, *page.tip);
  for (std::size_t n = 0; n < page.spots.size(); ++n) {
    const auto& spot = page.spots[n];
    // Only labelled non-memory spots get a button before the copy, so every band starts with them;
    // memory cards are drawn band by band in DrawSpot.
    if (spot.kind != hyperpage::SpotKind::Memory && spot.rect.Valid() && d.labels.count(int(n + 1)))
      DrawButton(p, RectOf(spot.rect, 0), FromUtf8(d.labels.at(int(n + 1))), QColor(245, 240, 220),
                 QColor(90, 80, 60), 0);
  }
  // The copy must come after band 0 is complete and before DrawSpot, so the hover and pressed
  // looks overlay the copied page rather than being copied into other bands.
  const QImage pageBand = picture.copy(0, 0, kPageWidth, kPageHeight);
  for (int band = 1; band < kBands; ++band) p.drawImage(0, band * kPageHeight, pageBand);
  for (std::size_t n = 0; n < page.spots.size(); ++n) {
    const auto label = d.labels.count(int(n + 1)) ? FromUtf8(d.labels.at(int(n + 1))) : QString();
    DrawSpot(p, page.spots[n], label);
  }
  // The sprites get the page band as backdrop, taken before any hover or card looks were drawn.
  DrawSprites(p, page, d, pageBand);
  return picture;
}

void WritePagePictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& sources,
                       const std::filesystem::path& mediaFolder) {
  // One set serves both spot pictures and page pictures, so each name is written once per run, by
  // whichever use comes first.
  std::set<std::string> done;
  for (const auto& source : documents) {
    const auto type = source.document.DocType;
    if (type != store::kItinerary && type != store::kActivity) continue;
    const hyperpage::PageScript page = hyperpage::ReadPageScript(source.document.Body);
    for (const auto& spot : page.spots) {
      const bool picture = spot.kind == hyperpage::SpotKind::Picture || spot.kind == hyperpage::SpotKind::Rollover;
      // Spot pictures go through WritePicture, which throws when no drawing's prefix matches the
      // name.
      if (picture && done.insert(spot.name).second) WritePicture(spot.name, source.file, mediaFolder);
    }
    if (page.picture.empty() || !done.insert(page.picture).second) continue;
    // The stored name is in CP1252; the description file and the output file use its UTF-8 form.
    const std::string name = common::Cp1252ToUtf8(page.picture);
    SaveImage(DrawPagePicture(page, ReadPageDescription(sources, name)), mediaFolder / "bmp" / (name + ".dbi"), "PNG");
  }
}

}  // namespace datatool
