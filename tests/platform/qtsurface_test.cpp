#include "platform/qt/qtsurface.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace platform::qt {
namespace {

// What `text` looks like in `family` at 16 pixels, drawn the way the surface draws.
QImage Drawn(const QString& family, const QString& text) {
  QImage image(QSize(60, 30), QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font(family);
  font.setPixelSize(16);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
  return image;
}

TEST(QtSurface, TheSymbolFontShowsLatinLettersAsGreek) {
  QtSurface surface(15, 15);
  surface.Resize(QSize(60, 30));
  surface.SetFont({"Symbol", 12, false, false, false});  // 12 points: 16 pixels
  surface.SetForeColor(0x000000);
  surface.PrintText(0, 0, "pW1");
  EXPECT_EQ(surface.Image(), Drawn("DejaVu Sans", QString::fromUtf8("πΩ1")));
  EXPECT_NE(surface.Image(), Drawn("DejaVu Sans", "pW1"));
  surface.SetFont({"Arial", 12, false, false, false});
  EXPECT_EQ(surface.TextWidth("p") % 15, 0);
  EXPECT_GT(surface.TextHeight("W"), 0);
}

}  // namespace
}  // namespace platform::qt
