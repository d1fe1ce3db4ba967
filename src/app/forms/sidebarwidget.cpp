/*
 * The Qt side of the sidebar. sidebar_ holds the lines, the highlight and the click handling in
 * twips, and surface_ holds the images the sidebar draws from. The widget computes twips per pixel
 * on each axis from the logical DPI and multiplies mouse positions by those factors. It forwards
 * moves and clicks and repaints only when the highlight changes. A paint asks sidebar_ to Render
 * and then copies surface_'s image onto the widget. The constructor sizes the surface and draws
 * the ten icons. Build loads the theme picture for the document's domain and rebuilds the lines.
 */
#include "app/forms/sidebarwidget.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/cp1252.h"

namespace app {
namespace {

constexpr int kIconSize = 12;
const QColor kInk(40, 60, 110);
const QColor kGold(225, 170, 40);

// There are 1440 twips to an inch, so 96 dpi gives 15 and 120 dpi gives 12; the result is rounded
// to a whole number.
int TwipsPerPixel(int dotsPerInch) { return static_cast<int>(std::lround(1440.0 / dotsPerInch)); }

// The decoder is chosen by the file's content: the pictures carry the
// encyclopedia's own extension whatever their format.
QImage ReadPicture(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

void Arrow(QPainter& p, bool pointsLeft) {
  // The tip sits at mid-height (6) of the 12-unit icon grid, near the side the arrow points to.
  const double tip = pointsLeft ? 1.5 : 10.5;
  const double back = pointsLeft ? 10.5 : 1.5;
  p.drawPolygon(QPolygonF({QPointF(tip, 6), QPointF(back, 1.5), QPointF(back, 10.5)}));
}

void Previous(QPainter& p) { Arrow(p, true); }
void Next(QPainter& p) { Arrow(p, false); }

// The hooked shaft is stroked; then the pen is dropped so that the arrowhead is a solid fill.
void Back(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.6));
  QPainterPath turn;
  turn.moveTo(4, 3.5);
  turn.lineTo(7.5, 3.5);
  // Sweeps clockwise from the top of the circle around its right side to the bottom, then runs
  // left.
  turn.arcTo(QRectF(4.5, 3.5, 6, 6), 90, -180);
  turn.lineTo(3, 9.5);
  p.drawPath(turn);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({QPointF(0.5, 3.5), QPointF(4.5, 0.5), QPointF(4.5, 6.5)}));
}

// The second page is drawn over the first and hides part of it.
void SeeAlso(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.5, 0.5, 7, 8));
  p.drawRect(QRectF(4.5, 3.5, 7, 8));
}

void Magnifier(QPainter& p) {
  p.setBrush(Qt::white);
  p.setPen(QPen(kInk, 1.5));
  p.drawEllipse(QRectF(1, 1, 7, 7));
  // A thicker, round-capped stroke draws the handle from the lens outwards.
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7.5, 7.5), QPointF(10.5, 10.5));
}

void House(QPainter& p) {
  // The default ink brush fills the outline; the door is then cut out in white.
  p.drawPolygon(QPolygonF({QPointF(6, 0.5), QPointF(11.5, 5.5), QPointF(10, 5.5), QPointF(10, 11.5),
                           QPointF(2, 11.5), QPointF(2, 5.5), QPointF(0.5, 5.5)}));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 7.5, 2, 4));
}

void Slide(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.5, 1.5, 11, 9));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({QPointF(1.5, 9.5), QPointF(5, 4.5), QPointF(7.5, 7.5), QPointF(9, 6), QPointF(10.5, 9.5)}));
}

void Star(QPainter& p) {
  QPolygonF star;
  // Even points lie on the outer radius and odd points on the inner one. Starting at the top
  // (-pi/2), each step turns 36 degrees.
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 == 0 ? 5.8 : 2.4;
    const double angle = -M_PI / 2 + k * M_PI / 5;
    star << QPointF(6 + radius * std::cos(angle), 6.3 + radius * std::sin(angle));
  }
  p.setBrush(kGold);
  p.setPen(QPen(kGold.darker(150), 0.8));
  p.drawPolygon(star);
}

void FullScreen(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.5));
  for (const QPointF corner : {QPointF(1, 1), QPointF(11, 1), QPointF(11, 11), QPointF(1, 11)}) {
    // Each corner mark points inwards: (1, 1) gets +3.5 on both axes, and (11, 11) gets -3.5.
    const double dx = corner.x() < 6 ? 3.5 : -3.5;
    const double dy = corner.y() < 6 ? 3.5 : -3.5;
    p.drawPolyline(QPolygonF({corner + QPointF(dx, 0), corner, corner + QPointF(0, dy)}));
  }
  p.drawRect(QRectF(4, 4, 4, 4));
}

void Question(QPainter& p) {
  // A disc filled with the default ink brush; the hook and the dot are drawn over it in white.
  p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath hook;
  hook.moveTo(4, 4.5);
  hook.arcTo(QRectF(4, 2.5, 4, 4), 180, -270);
  hook.lineTo(6, 7.3);
  p.drawPath(hook);
  p.drawPoint(QPointF(6, 9.3));
}

using IconDrawing = void (*)(QPainter&);
// In the order of the sidebar's icon numbers, from 1.
constexpr IconDrawing kIcons[kSidebarIconCount] = {Previous, Next,  Back,       SeeAlso,    Magnifier,
                                                   House,    Slide, Star,       FullScreen, Question};

// The default pen and brush are both ink, so drawings that do not set their own, such as the
// arrows, come out filled in ink.
QImage DrawIcon(IconDrawing drawing) {
  // Drawn twice as fine as shown, for screens with two device pixels to a pixel.
  QImage icon(2 * kIconSize, 2 * kIconSize, QImage::Format_ARGB32_Premultiplied);
  // A ratio of 2 makes the 24-pixel image 12 pixels in layout.
  icon.setDevicePixelRatio(2);
  // A new QImage is uninitialized; filling it gives the icon a transparent background.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(kInk);
  drawing(painter);
  return icon;
}

}  // namespace

SidebarWidget::SidebarWidget(QWidget* parent)
    : QWidget(parent), surface_(TwipsPerPixel(logicalDpiX()), TwipsPerPixel(logicalDpiY())) {
  setObjectName("Sidebar");
  setMouseTracking(true);
  surface_.Resize(size());
  LoadSidebarIcons();
  new platform::qt::AccessibleItems(this, QAccessible::ToolBar, "Barre latérale", [this] { return LineItems(); });
}

// The lines as a screen reader reads them: commands are links, the rest text.
std::vector<platform::qt::AccessibleItem> SidebarWidget::LineItems() const {
  std::vector<platform::qt::AccessibleItem> items;
  // Line positions are in twips; dividing by this factor gives pixels. For example, LineTop 1500
  // at 15 twips per pixel is y 100.
  const int twips = surface_.TwipsPerPixelY();
  for (int number = 1; number <= sidebar_.Count(); ++number) {
    const SidebarButton& line = sidebar_.Line(number);
    // Empty lines and lines without a caption are not reported.
    if (line.Style == kSidebarEmpty || line.Caption.empty()) continue;
    const QRect rect(0, sidebar_.LineTop(number) / twips, width(), sidebar_.LineHeight() / twips);
    items.push_back({line.Style == kSidebarCommand ? QAccessible::Link : QAccessible::StaticText,
                     QString::fromStdString(common::Cp1252ToUtf8(line.Caption)).trimmed(), rect,
                     number == sidebar_.Highlight()});
  }
  return items;
}

void SidebarWidget::Build(const std::string& dataFolder, const store::DocumentRecord& document,
                          const store::CategoryTables& tables) {
  LoadThemePicture(dataFolder, document.Domain);
  BuildSidebar(sidebar_, document, tables);
  update();
}

void SidebarWidget::LoadThemePicture(const std::string& dataFolder, int domain) {
  // dataFolder must end with a separator; domain 3 reads "theme3.dbi".
  surface_.SetImage(kSidebarThemeImage, ReadPicture(dataFolder + "theme" + std::to_string(domain) + ".dbi"));
}

void SidebarWidget::LoadLogo(const std::string& dataFolder) {
  surface_.SetImage(kSidebarLogoImage, ReadPicture(dataFolder + "logo.dbi"));
}

void SidebarWidget::HideHighlight() {
  const int before = sidebar_.Highlight();
  sidebar_.HideHighlight();
  unsetCursor();
  // Repaints only when a line actually lost the highlight.
  if (before != sidebar_.Highlight()) update();
}

void SidebarWidget::paintEvent(QPaintEvent*) {
  // When the window moves to a screen with a different pixel ratio, the surface is rebuilt at that
  // ratio before it is drawn.
  if (surface_.DevicePixelRatio() != devicePixelRatioF()) {
    surface_.SetDevicePixelRatio(devicePixelRatioF());
    surface_.Resize(size());
  }
  sidebar_.Render();
  QPainter(this).drawImage(0, 0, surface_.Image());
}

void SidebarWidget::resizeEvent(QResizeEvent*) { surface_.Resize(size()); }

void SidebarWidget::mouseMoveEvent(QMouseEvent* event) {
  const int before = sidebar_.Highlight();
  const QPointF at = event->position();
  const SidebarPointer pointer =
      sidebar_.MouseMove(at.x() * surface_.TwipsPerPixelX(), at.y() * surface_.TwipsPerPixelY());
  if (pointer == SidebarPointer::Custom) setCursor(Qt::PointingHandCursor);
  // Any other pointer value leaves the cursor as it is.
  if (pointer == SidebarPointer::Default) unsetCursor();
  if (before != sidebar_.Highlight()) update();
}

void SidebarWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the widget, after a drag off it, does not click.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  // kSidebarNone means the click hit no action, so no signal is emitted.
  if (const int action = sidebar_.Click(); action != kSidebarNone) emit ActionClicked(action);
}

void SidebarWidget::LoadSidebarIcons() {
  // Icon number n is drawn by kIcons[n - 1].
  for (int icon = 1; icon <= kSidebarIconCount; ++icon)
    surface_.SetImage(SidebarIconImage(icon), DrawIcon(kIcons[icon - 1]));
}

}  // namespace app
