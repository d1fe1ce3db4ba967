/*
 * Shows map documents through a scrolling viewport, with a bottom panel "MapPanel" that holds a
 * layer combo box and eight text-layer toggles, and a HyperMapClass that draws labels and resolves
 * clicks. The toggles flip textLayers_, which HyperMapClass holds by reference, then redraw. The
 * combo box picks the picture layer by its caption. Enter reads the document either as a map or as
 * a link to one spot of another map, and the event filter on "Pic" forwards moves and left presses
 * only while shown_ is set.
 */
#include "views/mapview.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include "common/stringtable.h"
#include "views/headline.h"

namespace views {
namespace {

// Captions in layer order 1..3; a caption's position here gives its layer.
constexpr const char* kLayerNames[media::kMapLayers] = {"politique", "physique", "satellite"};
// Tooltips in text-layer order; their first letters are the faces of toggles whose style has no
// symbol.
constexpr const char* kToggleTips[media::kMapTextLayers] = {
    "Villes (moyennes)", "Villes (grandes)", "Capitales", "Pays", "Régions (politiques)", "Régions (physiques)",
    "Fleuves/Lacs", "Montagnes"};
constexpr int kPanelHeight = 32;
constexpr int kToggleSize = 20;

// The toggle's two pictures: the layer's symbol or initial on a light face
// when on, greyed when off.
QIcon TogglePicture(int layer, bool on) {
  QImage image(kToggleSize, kToggleSize, QImage::Format_RGB32);
  image.fill(on ? QColor(250, 246, 225) : QColor(170, 170, 170));
  QPainter p(&image);
  p.setPen(on ? Qt::black : QColor(110, 110, 110));
  p.drawRect(0, 0, kToggleSize - 1, kToggleSize - 1);
  // Text layer i takes its face from label style i + 1.
  const media::LabelStyle& style = media::MapLabelStyle(layer + 1);
  p.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
  const QString mark = style.symbol ? QString::fromUcs4(&style.symbol, 1) : QString(QChar(kToggleTips[layer][0]));
  p.drawText(image.rect(), Qt::AlignCenter, mark);
  return QIcon(QPixmap::fromImage(image));
}

QString ResText(int number) { return QString::fromUtf8(common::LoadResString(number).data()); }

}  // namespace

MapView::MapView(const ViewContext& context)
    : context_(context), map_(context, textLayers_), viewport_(context.surface, ViewContext::kTwips) {
  QWidget& panel = context.Control("MapPanel");
  auto* layers = new QComboBox(&panel);
  layers->setObjectName("picLayer");
  layers->setGeometry(4, 4, 100, 24);
  // Index changes while the map is hidden or the box is empty (-1) are ignored. The caption is
  // matched because the box lists only this map's layers, so index 0 need not be layer 1.
  connect(layers, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!shown_ || index < 0) return;
    const QString caption = PicLayer().itemText(index);
    for (int slot = 0; slot < media::kMapLayers; ++slot)
      if (caption == kLayerNames[slot]) map_.SetPicLayer(slot + 1);
  });
  for (int i = 0; i < media::kMapTextLayers; ++i) {
    auto* toggle = new QToolButton(&panel);
    toggle->setObjectName(QString("TextLayer(%1)").arg(i));
    toggle->setToolTip(QString::fromUtf8(kToggleTips[i]));
    // The toggles stand 360 twips apart from 1680 twips, so toggle 2 sits at 2400.
    toggle->setGeometry(Px(i * 360 + 1680), Px(30), kToggleSize + 4, kToggleSize + 4);
    toggle->setIconSize(QSize(kToggleSize, kToggleSize));
    connect(toggle, &QToolButton::clicked, this, [this, i] {
      // HyperMapClass reads this same flag, so flipping it changes both drawing and hit-testing.
      textLayers_[static_cast<std::size_t>(i)] = !textLayers_[static_cast<std::size_t>(i)];
      UpdateLayerButtons();
      map_.RefreshDots();
    });
    toggles_[static_cast<std::size_t>(i)] = toggle;
  }
  UpdateLayerButtons();
  QLabel& pic = context.Control<QLabel>("Pic");
  pic.setMouseTracking(true);
  // All map input comes through eventFilter.
  pic.installEventFilter(this);
}

QComboBox& MapView::PicLayer() const { return context_.Control<QComboBox>("picLayer"); }

void MapView::UpdateLayerButtons() {
  for (int i = 0; i < media::kMapTextLayers; ++i)
    toggles_[static_cast<std::size_t>(i)]->setIcon(TogglePicture(i, textLayers_[static_cast<std::size_t>(i)]));
}

void MapView::Enter(const store::DocumentRecord& document) {
  body_ = document.Body;
  int shown = -1;
  // A link names a map document and a 1-based spot, which becomes 0-based for Init; otherwise the
  // document itself is the map.
  if (const auto link = media::ReadMapLink(document.Body)) {
    try {
      body_ = context_.documents.LoadDocumentByIdent(link->map).Body;
      shown = link->spot - 1;
    } catch (const std::exception&) {
      body_.clear();  // a link to no map shows an empty one
    }
  }
  // body_ is kept so that Refresh can rebuild the same map.
  map_.Init(body_, shown);
  OpenMapDocument(document);
}

void MapView::Refresh(const store::DocumentRecord& document) {
  // Rebuilt without a shown spot, so no ring appears after a resize.
  map_.Init(body_, -1);
  OpenMapDocument(document);
}

void MapView::Leave() {
  // With shown_ cleared, both the event filter and the layer box ignore input.
  shown_ = false;
  viewport_.Hide();
  context_.Control("MapPanel").hide();
  context_.Control("Pic").setToolTip({});
}

void MapView::OpenMapDocument(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  const QWidget& band = context_.Control("BackHead");
  const QWidget& sidebar = context_.Control("Sidebar");
  QWidget& panel = context_.Control("MapPanel");
  // The panel spans the headline band's width, with its bottom 15 twips above the sidebar's
  // bottom.
  panel.setGeometry(band.x(), sidebar.y() + sidebar.height() - Px(15) - kPanelHeight, band.width(), kPanelHeight);
  UpdateLayerButtons();
  viewport_.Hide();
  shown_ = true;
  // FillLayers selects a layer, and that signal reaches SetPicLayer only because shown_ is already
  // true.
  FillLayers();
  if (!viewport_.HasPicture()) {
    QMessageBox::information(context_.surface.window(), ResText(common::kStrTitle), ResText(common::kStrDataAccess));
    return;
  }
  LayOut();
  ScrollToShown();
  // Trimming first keeps repeated calls from adding more spaces.
  context_.Control<QLabel>("Headline").setText(" " + context_.Control<QLabel>("Headline").text().trimmed());
  panel.show();
}

// The layer chosen on the last map stays chosen when this one has it.
void MapView::FillLayers() {
  QComboBox& layers = PicLayer();
  // The previous index, or 0 when there was none.
  const int remembered = std::max(0, layers.currentIndex());
  {
    // Signals stay blocked while the box is rebuilt; leaving the index at -1 makes the final
    // selection below a real change that fires exactly once.
    const QSignalBlocker quiet(layers);
    layers.clear();
    for (int slot = 0; slot < media::kMapLayers; ++slot)
      if (!map_.Map().layerPictures[static_cast<std::size_t>(slot)].empty()) layers.addItem(kLayerNames[slot]);
    layers.setCurrentIndex(-1);
  }
  // If satellite (index 2) was chosen, a map with only two layers falls back to index 0.
  if (layers.count() > 0) layers.setCurrentIndex(remembered < layers.count() ? remembered : 0);
}

void MapView::LayOut() {
  constexpr int kTwips = ViewContext::kTwips;
  const QWidget& band = context_.Control("BackHead");
  const int top0 = band.y() * kTwips + HeadlineHeight(context_) + 100;
  // The picture space runs from the band's left to 100 twips short of the sidebar, down to 150
  // twips above the panel.
  const media::ImageSpace space{band.x() * kTwips, top0, context_.Control("Sidebar").x() * kTwips - 100,
                                context_.Control("MapPanel").y() * kTwips - 150};
  viewport_.Apply(media::LayOutImagePicture(space, viewport_.Metrics()));
}

// The place stands 100 pixels inside the lower and right edges.
void MapView::ScrollToShown() {
  constexpr int kTwips = ViewContext::kTwips;
  const QWidget& frame = context_.Control("PicContainer");
  for (const auto& [name, at, visible] :
       {std::tuple{"HScrollBar", map_.ShowY(), frame.contentsRect().height()},
        std::tuple{"wScrollBar", map_.ShowX(), frame.contentsRect().width()}}) {
    auto& bar = context_.Control<QScrollBar>(name);
    // A bar moves only when it is visible and the spot lies past the visible size less 100 pixels;
    // a spot at y 700 in a 480-pixel frame sets the vertical bar to 320 × kTwips, capped at its
    // maximum.
    if (bar.isVisible() && at + 100 > visible) bar.setValue(std::min((at + 100 - visible) * kTwips, bar.maximum()));
  }
}

bool MapView::eventFilter(QObject*, QEvent* event) {
  if (!shown_) return false;
  if (event->type() == QEvent::MouseMove) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    map_.MouseMove(at.x(), at.y());
  } else if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // Presses of other buttons are not handled.
    if (mouse->button() != Qt::LeftButton) return false;
    const std::int32_t link = map_.GetLink(at.x(), at.y());
    // Only positive links open a document; GetLink gives -1 for none.
    if (link > 0) context_.showDocument(link);
  }
  // Always false, so the label still gets every event.
  return false;
}

}  // namespace views
