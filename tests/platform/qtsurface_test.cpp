#include "platform/qt/qtsurface.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace platform::qt {
namespace {

constexpr int kTwips = 15;

// What `text` looks like in `family` at 16 pixels, drawn the way the surface draws.
QImage Drawn(const QString& family, const QString& text) {
  QImage image(QSize(80, 30), QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font(family);
  font.setPixelSize(16);
  font.setHintingPreference(QFont::PreferFullHinting);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
  return image;
}

// Share of the image's pixels that are not white.
double Ink(const QImage& image, QRect box = {}) {
  if (box.isNull()) box = image.rect();
  int dark = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark += image.pixel(x, y) != qRgb(255, 255, 255);
  return double(dark) / (box.width() * box.height());
}

TEST(QtSurface, TheSymbolFontShowsItsSignsAtTheirUnicodePlaces) {
  QtSurface surface(kTwips, kTwips);
  surface.Resize(QSize(80, 30));
  surface.SetFont({"Symbol", 12, false, false, false});  // 12 points: 16 pixels
  surface.SetForeColor(0x000000);
  surface.PrintText(0, 0, "pW1\xA3\xF2");
  EXPECT_EQ(surface.Image(), Drawn("DejaVu Sans", QString::fromUtf8("πΩ1≤∫")));
  EXPECT_NE(surface.Image(), Drawn("DejaVu Sans", QString::fromUtf8("pW1£ò")));
  surface.SetFont({"Arial", 12, false, false, false});
  EXPECT_EQ(surface.TextWidth("p") % kTwips, 0);
  EXPECT_GT(surface.TextHeight("W"), 0);
}

// A long text has pixels only where it is looked at: drawing is placed
// relative to the viewport, and what lies outside it costs nothing.
TEST(QtSurface, OnlyTheViewportHasPixels) {
  QtSurface surface(kTwips, kTwips);
  surface.SetScaleSize(QSize(200, 40000));
  surface.SetViewport(QRect(0, 20000, 200, 100));
  EXPECT_EQ(surface.ScaleHeight(), 40000 * kTwips);
  EXPECT_EQ(surface.Image().size(), QSize(200, 100));
  surface.SetFont({"Arial", 12, false, false, false});
  surface.PrintText(0, 100 * kTwips, "Loin au-dessus");
  surface.PrintText(0, 40000 * kTwips - 20 * kTwips, "Loin en dessous");
  EXPECT_EQ(Ink(surface.Image()), 0.0);
  surface.PrintText(0, 20050 * kTwips, "Ici");
  EXPECT_EQ(Ink(surface.Image(), QRect(0, 0, 200, 50)), 0.0);
  EXPECT_GT(Ink(surface.Image(), QRect(0, 50, 200, 20)), 0.02);
  // A text straddling the viewport's top edge shows its lower part.
  surface.Clear();
  surface.PrintText(0, 19992 * kTwips, "Coupé");
  EXPECT_GT(Ink(surface.Image(), QRect(0, 0, 200, 10)), 0.0);
}

TEST(QtSurface, TwiceTheDevicePixelsKeepTheMeasuresAndSharpenTheText) {
  QtSurface plain(kTwips, kTwips);
  QtSurface fine(kTwips, kTwips);
  fine.SetDevicePixelRatio(2);
  for (QtSurface* s : {&plain, &fine}) {
    s->Resize(QSize(120, 30));
    s->SetFont({"Arial", 12, false, false, false});
    s->PrintText(0, 0, "Savoria");
  }
  EXPECT_EQ(fine.Image().size(), QSize(240, 60));
  EXPECT_EQ(fine.Image().deviceIndependentSize(), QSizeF(120, 30));
  EXPECT_EQ(fine.ScaleWidth(), plain.ScaleWidth());
  EXPECT_EQ(fine.TextWidth("Savoria"), plain.TextWidth("Savoria"));
  // The same share of ink, drawn with four times the pixels.
  EXPECT_NEAR(Ink(fine.Image()), Ink(plain.Image()), 0.5 * Ink(plain.Image()));
  EXPECT_GT(Ink(fine.Image()), 0.02);
}

// Antialiased text drawn again in another colour over itself would keep a
// fringe of the old colour; a highlight that comes and goes clears first.
TEST(QtSurface, ClearingABoxRemovesEveryTraceOfItsText) {
  QtSurface surface(kTwips, kTwips);
  surface.Resize(QSize(120, 30));
  surface.SetFont({"Arial", 12, false, false, false});
  surface.SetForeColor(0x0000FF);
  surface.PrintText(0, 0, "Lien");
  const QImage blue = surface.Image();
  surface.SetForeColor(0xFF0000);
  surface.PrintText(0, 0, "Lien");
  surface.ClearBox(0, 0, surface.TextWidth("Lien"), surface.TextHeight("W"));
  EXPECT_EQ(Ink(surface.Image()), 0.0);
  surface.SetForeColor(0x0000FF);
  surface.PrintText(0, 0, "Lien");
  EXPECT_EQ(surface.Image(), blue);
}

}  // namespace
}  // namespace platform::qt
