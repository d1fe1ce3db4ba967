/*
 * Draws an interactive map into the "Pic" label and answers the pointer over it. Init reads the
 * map definition and keeps the spot to show. SetPicLayer then loads that layer's picture, measures
 * each styled label's box and repaints through RefreshDots, which draws the ring and the labels of
 * the active text layers. MouseMove and GetLink both hit-test through MapSpotAt with the
 * text-layer flags shared with MapView. SetPicLayer must follow Init, since it indexes the
 * definition's layer pictures.
 */
#include "views/hypermapclass.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "common/cp1252.h"
#include "media/dbipicture.h"

namespace views {
namespace {

// Radius in pixels of the ring drawn round the shown spot.
constexpr int kRingRadius = 14;

// The fonts of the time resolve through fontconfig; "Small Fonts" has no
// counterpart, the symbols need a face that carries them.
QFont StyleFont(const media::LabelStyle& style) {
  QFont font(QString(style.font) == "Small Fonts" ? "DejaVu Sans" : style.font, style.points);
  font.setItalic(style.italic);
  font.setBold(style.bold);
  return font;
}

}  // namespace

HyperMapClass::HyperMapClass(const ViewContext& context, const std::array<bool, media::kMapTextLayers>& textLayers)
    : context_(context), textLayers_(textLayers) {}

QLabel& HyperMapClass::Pic() const { return context_.Control<QLabel>("Pic"); }

void HyperMapClass::Init(const std::string& body, int shown) {
  map_ = media::ReadMapDefinition(body);
  // An index outside the spots, such as 5 on a map of 3 spots, becomes -1, so ShowX, ShowY and
  // RefreshDots never index past the list.
  shown_ = shown >= 0 && shown < static_cast<int>(map_.spots.size()) ? shown : -1;
}

// With no shown spot the scroll target is 0,0.
int HyperMapClass::ShowX() const { return shown_ < 0 ? 0 : map_.spots[static_cast<std::size_t>(shown_)].x; }
int HyperMapClass::ShowY() const { return shown_ < 0 ? 0 : map_.spots[static_cast<std::size_t>(shown_)].y; }

void HyperMapClass::SetPicLayer(int layer) {
  layer_ = layer;
  // The layer is 1-based, so layer 1 reads layerPictures[0]; the label boxes are measured before
  // the repaint that draws them.
  picture_ = media::LoadDbiPicture(context_.media.BitmapFolder, map_.layerPictures[static_cast<std::size_t>(layer - 1)]);
  UpdateSpots();
  RefreshDots();
}

QString HyperMapClass::Printed(const media::MapSpot& spot) const {
  const QString label = QString::fromStdString(common::Cp1252ToUtf8(spot.label));
  // Symbol styles put three spaces before the label, leaving room for the symbol that DrawLabel
  // draws separately at the same point.
  return media::MapLabelStyle(spot.style).symbol ? "   " + label : label;
}

void HyperMapClass::UpdateSpots() {
  for (media::MapSpot& spot : map_.spots) {
    // Style 0 spots carry no label; their right and bottom stay as the definition gave them.
    if (spot.style == 0) continue;
    const QFontMetrics metrics(StyleFont(media::MapLabelStyle(spot.style)));
    // The box runs from the point by the printed advance and one line height; a label at x 120
    // measuring 46 pixels gets right 166.
    spot.right = spot.x + metrics.horizontalAdvance(Printed(spot));
    spot.bottom = spot.y + metrics.height();
  }
}

// Twice: the halo at the point, the text one pixel up and left of it.
void HyperMapClass::DrawLabel(QImage& image, const media::MapSpot& spot, bool highlighted) const {
  const media::LabelStyle& style = media::MapLabelStyle(spot.style);
  // Layer 1 draws black text on a white halo, the other layers white on black; a highlighted
  // label's text is red on either.
  const bool political = layer_ == 1;
  const QColor halo = political ? Qt::white : Qt::black;
  const QColor text = highlighted ? Qt::red : political ? Qt::black : Qt::white;
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The halo pass draws at the point and the text pass at -1 on both axes, so a label at 50,80 has
  // its text at 49,79.
  for (const auto& [colour, offset] : {std::pair{halo, 0}, std::pair{text, -1}}) {
    p.setPen(colour);
    const QPoint at(spot.x + offset, spot.y + offset);
    if (style.symbol) {
      p.setFont(QFont("DejaVu Sans", style.points));
      p.drawText(QRect(at, QSize(200, 60)), Qt::AlignLeft | Qt::AlignTop, QString::fromUcs4(&style.symbol, 1));
    }
    p.setFont(StyleFont(style));
    // The large rectangle only bounds the text, which is aligned left and top at the point.
    p.drawText(QRect(at, QSize(1000, 100)), Qt::AlignLeft | Qt::AlignTop, Printed(spot));
  }
}

void HyperMapClass::RefreshDots() {
  // Each repaint starts from a fresh copy of the layer picture, so labels that were switched off
  // or unlit vanish without any erasing.
  QImage image = picture_.convertToFormat(QImage::Format_RGB32);
  if (shown_ >= 0) {
    const media::MapSpot& spot = map_.spots[static_cast<std::size_t>(shown_)];
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 5));
    // The black ring, one pixel right and down of the red one, is its shadow.
    p.drawEllipse(QPoint(spot.x + 1, spot.y + 5), kRingRadius, kRingRadius);
    p.setPen(QPen(Qt::red, 5));
    p.drawEllipse(QPoint(spot.x, spot.y + 4), kRingRadius, kRingRadius);
    p.end();
    // The shown spot's label is drawn here unlit, whether or not its text layer is on.
    if (spot.style != 0) DrawLabel(image, spot, false);
  }
  for (std::size_t i = 0; i < map_.spots.size(); ++i)
    if (media::MapSpotDrawn(map_.spots[i], textLayers_)) DrawLabel(image, map_.spots[i], static_cast<int>(i) == highlighted_);
  Pic().setPixmap(QPixmap::fromImage(image));
  Pic().resize(image.size());
}

void HyperMapClass::MouseMove(int x, int y) {
  const int hit = media::MapSpotAt(map_.spots, textLayers_, shown_, x, y);
  Pic().setCursor(hit < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
  if (hit < 0) {
    Pic().setToolTip({});
  } else {
    const media::MapSpot& spot = map_.spots[static_cast<std::size_t>(hit)];
    const int layer = media::MapLabelStyle(spot.style).textLayer;
    QString tip = QString::fromStdString(common::Cp1252ToUtf8(spot.label));
    // Appends the tooltip of the matching toggle, for example " (Capitales)", found by the object
    // name MapView gives it; a negative text layer or a missing toggle leaves the bare label.
    if (const QWidget* toggle = layer < 0 ? nullptr : context_.surface.findChild<QWidget*>(QString("TextLayer(%1)").arg(layer)))
      tip += " (" + toggle->toolTip() + ")";
    Pic().setToolTip(tip);
  }
  // Repaints only when the lit spot changes, so moving within one label or over bare map costs no
  // redraw.
  if (hit == highlighted_) return;
  highlighted_ = hit;
  RefreshDots();
}

std::int32_t HyperMapClass::GetLink(int x, int y) {
  const int hit = media::MapSpotAt(map_.spots, textLayers_, shown_, x, y);
  // No spot: -1, and no click sound.
  if (hit < 0) return -1;
  context_.sounds.PlayClick();
  return map_.spots[static_cast<std::size_t>(hit)].link;
}

}  // namespace views
