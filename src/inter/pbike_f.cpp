// Bicycle gears: the chainring turns the sprocket by the ratio of their teeth;
// one turn of the pedals carries the bike that ratio times the wheel's
// circumference (about 2.1 m for a road wheel).
#include <QApplication>
#include <QFormLayout>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "interprogram.h"

namespace {

// The wheel's circumference in metres, the distance of one turn of the wheel.
constexpr double kWheelMetres = 2.1;

class GearView : public QWidget {
 public:
  // Public, so main can bind each spin box to one of them through a pointer to member; the
  // defaults also set the boxes' starting values.
  int chainring = 42, sprocket = 16, cadence = 80;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(245, 245, 240));
    const QPointF front(width() * 0.3, height() * 0.55), back(width() * 0.75, height() * 0.55);
    // Radii grow with the teeth at 1.6 pixels per tooth: 42 teeth give 67.2 pixels.
    const double rFront = chainring * 1.6, rBack = sprocket * 1.6;
    p.setPen(QPen(QColor(90, 90, 90), 3));
    // Two straight lines from the tops and bottoms of the gears stand for the chain.
    p.drawLine(front + QPointF(0, -rFront), back + QPointF(0, -rBack));
    p.drawLine(front + QPointF(0, rFront), back + QPointF(0, rBack));
    DrawGear(p, front, rFront, chainring);
    DrawGear(p, back, rBack, sprocket);
    // With the defaults, 42 / 16 = 2.625; 2.625 × 2.1 gives 5.51 m per pedal turn, and 80 turns a
    // minute give 80 × 5.5125 × 60 / 1000 ≈ 26.5 km/h.
    const double ratio = static_cast<double>(chainring) / sprocket;
    const double development = ratio * kWheelMetres;
    const double speed = cadence * development * 60.0 / 1000.0;
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 13));
    p.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignTop | Qt::AlignLeft,
               QString("Rapport : %1\nDéveloppement : %2 m par tour de pédalier\nVitesse à %3 tours/min : %4 km/h")
                   .arg(ratio, 0, 'f', 2)
                   .arg(development, 0, 'f', 2)
                   .arg(cadence)
                   .arg(speed, 0, 'f', 1));
  }

 private:
  // One 6-pixel tick per tooth, evenly spread round the rim: 16 teeth give one every 22.5°, drawn
  // over a filled disc with a dark hub.
  static void DrawGear(QPainter& p, QPointF centre, double radius, int teeth) {
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(180, 185, 195));
    p.drawEllipse(centre, radius, radius);
    for (int i = 0; i < teeth; ++i) {
      const double a = 2 * M_PI * i / teeth;
      p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius,
                 centre + QPointF(std::cos(a), std::sin(a)) * (radius + 6));
    }
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(centre, 6, 6);
  }
};

QSpinBox* Spin(int low, int high, int value) {
  // Created without a parent; the window takes it once addRow puts it in the form layout that sits
  // in the window's layout.
  auto* box = new QSpinBox;
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Les vitesses du vélo");
  auto* view = new GearView;
  view->setMinimumSize(600, 320);
  auto* form = new QFormLayout;
  // One lambda serves the three fields: the pointer to member chooses which one a box writes, and
  // update() repaints the view with the new value.
  const auto bind = [view, form](const char* label, QSpinBox* box, int GearView::*field) {
    form->addRow(label, box);
    QObject::connect(box, &QSpinBox::valueChanged, view, [view, field](int value) {
      view->*field = value;
      view->update();
    });
  };
  bind("Dents du plateau :", Spin(26, 56, view->chainring), &GearView::chainring);
  // The range starts at 11, so the ratio's divisor is never zero.
  bind("Dents du pignon :", Spin(11, 34, view->sprocket), &GearView::sprocket);
  bind("Cadence (tours/min) :", Spin(30, 130, view->cadence), &GearView::cadence);
  // Giving the window to the constructor installs this layout on it, so the view and form become
  // its children.
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(view);
  layout->addLayout(form);
  return inter::Run(app, window);
}
