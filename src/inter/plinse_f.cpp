// The optical bench: a converging lens of focal length f makes of an object at
// distance d an image at d' with 1/d + 1/d' = 1/f; closer than f, the image
// is virtual, upright and on the object's side.
#include <QApplication>
#include <QFormLayout>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "interprogram.h"

namespace {

// Draws the lens, the focal points, the object and its image from the two public fields, which
// main's sliders write directly before asking for a repaint.
class BenchView : public QWidget {
 public:
  int objectCm = 30, focalCm = 10;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // At 6 px per cm, a 10 cm focal length puts each focal point 60 px from the lens.
    const double scale = 6.0;  // pixels per centimetre
    const QPointF lens(width() / 2.0, height() / 2.0);
    const double objectHeight = 40;
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(0, lens.y()), QPointF(width(), lens.y()));
    p.setPen(QPen(QColor(60, 110, 200), 3));
    p.drawLine(lens + QPointF(0, -110), lens + QPointF(0, 110));
    for (int side : {-1, 1}) p.drawEllipse(lens + QPointF(side * focalCm * scale, 0), 3, 3);
    const QPointF objectTop = lens + QPointF(-objectCm * scale, -objectHeight);
    DrawArrow(p, QPointF(objectTop.x(), lens.y()), objectTop, Qt::darkGreen);
    QString text;
    // Here 1/f − 1/d is zero, so no image distance can be computed and only the message is shown.
    if (objectCm == focalCm) {
      text = "Objet au foyer : l'image est rejetée à l'infini.";
    } else {
      // With d = 30 and f = 10, 1/10 − 1/30 = 1/15, so d' = 15 cm. With d = 5, 1/10 − 1/5 = −1/10
      // gives d' = −10, which puts the image left of the lens.
      const double imageCm = 1.0 / (1.0 / focalCm - 1.0 / objectCm);
      // For 30 and 15 this gives −0.5, an inverted image half as tall; for 5 and −10 it gives +2,
      // upright and doubled.
      const double magnification = -imageCm / objectCm;
      const QPointF imageTop = lens + QPointF(imageCm * scale, -objectHeight * magnification);
      DrawArrow(p, QPointF(imageTop.x(), lens.y()), imageTop, Qt::red);
      p.setPen(QPen(QColor(230, 150, 0), 1));
      p.drawLine(objectTop, QPointF(lens.x(), objectTop.y()));
      p.drawLine(QPointF(lens.x(), objectTop.y()), imageTop);
      // Object top, lens centre and image top are collinear, so this segment is the ray through
      // the centre. The two lines before it are the ray parallel to the axis, bent at the lens.
      p.drawLine(objectTop, imageTop);
      text = QString("Image à %1 cm de la lentille, %2, grandissement %3")
                 .arg(std::abs(imageCm), 0, 'f', 1)
                 .arg(imageCm > 0 ? "réelle et renversée" : "virtuelle et droite")
                 .arg(magnification, 0, 'f', 2);
    }
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 12));
    p.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignTop | Qt::AlignLeft, text);
  }

 private:
  // Both head strokes point back toward the foot whichever way the arrow runs, so an inverted
  // image's arrow has its head at the bottom.
  static void DrawArrow(QPainter& p, QPointF foot, QPointF tip, const QColor& colour) {
    p.setPen(QPen(colour, 3));
    p.drawLine(foot, tip);
    const double dir = tip.y() < foot.y() ? 1 : -1;
    p.drawLine(tip, tip + QPointF(-6, 8 * dir));
    p.drawLine(tip, tip + QPointF(6, 8 * dir));
  }
};

QSlider* Slider(int low, int high, int value) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(low, high);
  slider->setValue(value);
  return slider;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Le banc d'optique");
  auto* view = new BenchView;
  view->setMinimumSize(700, 320);
  auto* form = new QFormLayout;
  // A pointer to member lets one helper wire both sliders, each writing its own field of the view.
  const auto bind = [view, form](const char* label, QSlider* slider, int BenchView::*field) {
    form->addRow(label, slider);
    QObject::connect(slider, &QSlider::valueChanged, view, [view, field](int value) {
      view->*field = value;
      view->update();
    });
  };
  bind("Distance de l'objet (cm) :", Slider(2, 50, view->objectCm), &BenchView::objectCm);
  bind("Distance focale (cm) :", Slider(3, 20, view->focalCm), &BenchView::focalCm);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(view);
  layout->addLayout(form);
  return inter::Run(app, window);
}
