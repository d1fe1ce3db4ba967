// Spot the mistakes: a summer village scene with five things that cannot be;
// a click on one circles it.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "interprogram.h"

namespace {

// A hit circle's centre in widget pixels, and the text listed once that mistake is found.
struct Mistake {
  QPoint centre;
  const char* what;
};

// Each centre must sit on the oddity that paintEvent draws, and each index picks the matching flag
// in found_.
const std::array<Mistake, 5> kMistakes = {{
    {{90, 70}, "le soleil et la lune ensemble"},
    {{330, 110}, "une horloge à treize heures"},
    {{520, 200}, "un poisson dans l'arbre"},
    {{200, 300}, "une roue carrée"},
    {{460, 330}, "un bonhomme de neige en plein été"},
}};
// Radius in pixels both for accepting a click and for the red ring drawn round a found mistake.
constexpr int kHitRadius = 35;

class SceneView : public QWidget {
 public:
  // The fixed size keeps the hard-coded scene coordinates and the hit circles in line.
  SceneView() { setFixedSize(640, 400); }

 protected:
  // Every centre within 35 px of the click is marked, and a flag only ever turns true. A click at
  // (100, 80) lies about 14 px from (90, 70), so it finds the first mistake.
  void mousePressEvent(QMouseEvent* event) override {
    for (std::size_t i = 0; i < kMistakes.size(); ++i)
      if (QLineF(event->position(), kMistakes[i].centre).length() <= kHitRadius) found_[i] = true;
    update();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(150, 200, 240));
    p.fillRect(0, 260, width(), 140, QColor(110, 170, 80));
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPoint(70, 70), 30, 30);
    p.setBrush(QColor(235, 235, 215));
    p.drawEllipse(QPoint(120, 60), 18, 18);
    p.setBrush(QColor(200, 120, 90));
    p.drawRect(280, 140, 100, 120);  // the town hall and its clock
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(330, 110), 25, 25);
    p.drawText(QRect(305, 85, 50, 50), Qt::AlignCenter, "13");
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(510, 200, 20, 70);
    p.setBrush(QColor(40, 130, 50));
    p.drawEllipse(QPoint(520, 180), 60, 50);
    p.setBrush(QColor(250, 140, 40));
    p.drawEllipse(QPoint(520, 200), 18, 8);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(150, 270, 110, 30);  // the cart, one wheel round and one square
    p.setBrush(Qt::darkGray);
    // The square wheel spans 185 to 215 by 285 to 315, centred on the fourth mistake's point (200,
    // 300).
    p.drawRect(185, 285, 30, 30);
    p.drawEllipse(QPoint(245, 305), 15, 15);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(460, 350), 25, 25);
    p.drawEllipse(QPoint(460, 310), 18, 18);
    int count = 0;
    QString list;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 3));
    // Only found mistakes get a ring and a line of the list, in table order.
    for (std::size_t i = 0; i < kMistakes.size(); ++i)
      if (found_[i]) {
        ++count;
        list += QString::fromUtf8(kMistakes[i].what) + '\n';
        p.drawEllipse(kMistakes[i].centre, kHitRadius, kHitRadius);
      }
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 13));
    // The list is bottom-aligned, so it grows upward from the lower edge as mistakes are found.
    p.drawText(rect().adjusted(10, 0, -10, -8), Qt::AlignBottom | Qt::AlignLeft, list);
    p.drawText(rect().adjusted(10, 0, -10, -8), Qt::AlignBottom | Qt::AlignRight,
               count == 5 ? QString("Bravo, vous avez trouvé les cinq erreurs !")
                          : QString("Erreurs trouvées : %1 sur 5").arg(count));
  }

 private:
  std::array<bool, 5> found_{};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SceneView window;
  window.setWindowTitle("Cherchez l'erreur");
  return inter::Run(app, window);
}
