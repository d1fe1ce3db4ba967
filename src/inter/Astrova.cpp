// A chart of the northern sky around the Pole Star: the Big Dipper and
// Cassiopeia on either side of it, as seen looking north (J2000 positions).
#include <QApplication>
#include <QPainter>
#include <array>
#include <cmath>

#include "interprogram.h"

namespace {

// Right ascension in hours and declination in degrees; a smaller magnitude is a brighter star.
struct Star {
  const char* name;
  double raHours;
  double decDegrees;
  double magnitude;
};

// Index 0 is Polaris, 1 to 7 the Big Dipper and 8 to 12 Cassiopeia; kLines joins only indexes 1 to
// 12, so Polaris stands alone.
const std::array<Star, 13> kStars = {{
    {"Polaris", 2.53, 89.26, 2.0},  {"Dubhe", 11.06, 61.75, 1.8},  {"Merak", 11.03, 56.38, 2.4},
    {"Phecda", 11.90, 53.69, 2.4},  {"Megrez", 12.26, 57.03, 3.3}, {"Alioth", 12.90, 55.96, 1.8},
    {"Mizar", 13.40, 54.93, 2.2},   {"Alkaid", 13.79, 49.31, 1.9}, {"Caph", 0.15, 59.15, 2.3},
    {"Schedar", 0.68, 56.54, 2.2},  {"Gamma Cas", 0.95, 60.72, 2.2}, {"Ruchbah", 1.43, 60.24, 2.7},
    {"Segin", 1.91, 63.67, 3.4},
}};
// Pairs of star indexes joined by the figures' lines.
const std::array<std::pair<int, int>, 11> kLines = {
    {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {4, 5}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 12}}};

class SkyView : public QWidget {
 protected:
  // Pole at the centre, declination 40° at the edge, right ascension round it.
  QPointF Place(const Star& star) const {
    // Each degree from the pole adds 0.45 of the smaller window side divided by 50, so declination
    // 40 lies 0.45 of that side out. In an 800 by 600 window that is 270 pixels, and Dubhe at
    // 61.75° lies 28.25 / 50 × 270 ≈ 153 pixels from the centre.
    const double radius = std::min(width(), height()) * 0.45 * (90.0 - star.decDegrees) / 50.0;
    // 24 hours make a full turn; with sin for x and cos for y, 0h lies straight below the pole and
    // 6h to its right.
    const double angle = star.raHours / 24.0 * 2 * M_PI;
    return QPointF(width() / 2.0 + radius * std::sin(angle), height() / 2.0 + radius * std::cos(angle));
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(5, 10, 35));
    p.setPen(QPen(QColor(60, 80, 140), 1, Qt::DotLine));
    const QPointF centre(width() / 2.0, height() / 2.0);
    // The circles use the same scale as Place, so a star of declination 60 falls on the 60 circle.
    for (int dec : {80, 70, 60, 50}) {
      const double r = std::min(width(), height()) * 0.45 * (90 - dec) / 50.0;
      p.drawEllipse(centre, r, r);
    }
    p.setPen(QPen(QColor(110, 140, 200), 1));
    for (const auto& [a, b] : kLines) p.drawLine(Place(kStars[a]), Place(kStars[b]));
    p.setFont(QFont("Liberation Sans", 10));
    for (const Star& star : kStars) {
      // Brighter stars get larger dots: magnitude 1.8 gives a radius of 4.48 pixels, magnitude 3.4
      // gives 2.24.
      const double size = 7.0 - star.magnitude * 1.4;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 250, 225));
      p.drawEllipse(Place(star), size, size);
      p.setPen(QColor(200, 210, 240));
      // The name starts 3 pixels right of the dot's edge and 4 pixels lower, near the dot's
      // middle.
      p.drawText(Place(star) + QPointF(size + 3, 4), star.name);
    }
    p.setFont(QFont("Liberation Sans", 14));
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignTop | Qt::AlignLeft,
               "Le ciel du nord : la Grande Ourse et Cassiopée tournent autour de l'étoile Polaire.");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SkyView window;
  window.setWindowTitle("Astrova - carte du ciel");
  window.resize(800, 600);
  // The sky chart opens maximized.
  return inter::Run(app, window, true);
}
