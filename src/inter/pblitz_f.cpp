// How far away is the storm? Sound covers about 343 metres a second in air at
// 20 °C, so the seconds between flash and thunder give the distance.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QVBoxLayout>

#include "interprogram.h"

namespace {

constexpr double kSoundMetresPerSecond = 343.0;

// Paints the house, storm, bolt and caption from the single value seconds_; nothing else is kept
// between paints.
class StormView : public QWidget {
 public:
  // Stores the count and schedules a repaint without checking its range; the slider in main holds
  // it to 0 to 30.
  void SetSeconds(int seconds) {
    seconds_ = seconds;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(40, 48, 70));
    // Six seconds give 6 × 343 / 1000 = 2.058 km, which the caption prints with one decimal as
    // 2.1.
    const double km = seconds_ * kSoundMetresPerSecond / 1000.0;
    const int ground = height() - 60;
    p.fillRect(0, ground, width(), 60, QColor(50, 90, 40));
    // The house stays on the left; the storm stands further off as the seconds grow.
    p.setBrush(QColor(200, 170, 120));
    p.drawRect(30, ground - 40, 50, 40);
    p.drawPolygon(QPolygon({QPoint(25, ground - 40), QPoint(55, ground - 70), QPoint(85, ground - 40)}));
    // The storm runs from x = 120 at 0 km to width − 100 at 10 km. At 560 px wide, 2.058 km gives
    // 120 + int(340 × 0.2058) = 189, and 30 s (10.29 km) is held at 10 km.
    const int x = 120 + static_cast<int>((width() - 220) * std::min(km, 10.0) / 10.0);
    p.setBrush(QColor(120, 120, 135));
    // Set after the house, so the clouds get no outline while the house keeps the default pen.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPoint(x - 30 + i * 20, 60 + (i % 2) * 10), 30, 22);
    QPainterPath bolt;
    bolt.moveTo(x, 85);
    bolt.lineTo(x - 15, 150);
    bolt.lineTo(x + 5, 150);
    bolt.lineTo(x - 10, ground);
    p.setPen(QPen(QColor(255, 240, 120), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bolt);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // The dashed line from the house's wall at x = 80 to the storm marks the distance.
    p.drawLine(80, ground + 20, x, ground + 20);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 14));
    p.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignTop | Qt::AlignLeft,
               QString("Entre l'éclair et le tonnerre : %1 s\nL'orage est à environ %2 km")
                   .arg(seconds_)
                   .arg(km, 0, 'f', 1));
  }

 private:
  // Matches the slider's starting value in main, so the first paint agrees with the control.
  int seconds_ = 6;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("La distance de l'orage");
  auto* view = new StormView;
  view->setMinimumSize(560, 320);
  auto* seconds = new QSlider(Qt::Horizontal);
  seconds->setRange(0, 30);
  seconds->setValue(6);
  QObject::connect(seconds, &QSlider::valueChanged, view, &StormView::SetSeconds);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(view);
  layout->addWidget(seconds);
  return inter::Run(app, window);
}
