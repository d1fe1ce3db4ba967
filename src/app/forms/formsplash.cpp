#include "app/forms/formsplash.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

#include "platform/qt/windowclass.h"

namespace app {
namespace {

constexpr int kWidth = 440;
constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 230;

// The title picture: the product name over a faint globe, drawn at run time.
QPixmap TitlePicture() {
  QPixmap pixmap(kPictureWidth, kPictureHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wash(0, 0, 0, kPictureHeight);
  wash.setColorAt(0, QColor(32, 58, 98));
  wash.setColorAt(1, QColor(12, 24, 48));
  painter.fillRect(pixmap.rect(), wash);
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1.2));
  const QPointF centre(kPictureWidth * 0.78, kPictureHeight * 0.52);
  for (int k = 0; k < 6; ++k) painter.drawEllipse(centre, 95.0 - k * 17.0, 95.0);
  painter.drawEllipse(centre, 95.0, 95.0);
  QFont title("Arial", 30, QFont::Bold);
  painter.setFont(title);
  painter.setPen(QColor(250, 236, 190));
  painter.drawText(QRect(24, 60, kPictureWidth - 24, 60), Qt::AlignLeft | Qt::AlignVCenter, "Savoria 1999");
  painter.setFont(QFont("Arial", 11));
  painter.setPen(QColor(210, 220, 235));
  painter.drawText(QRect(26, 118, kPictureWidth - 26, 24), Qt::AlignLeft, "L'encyclopédie multimédia");
  return pixmap;
}

}  // namespace

FormSplash::FormSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(new QLabel(this)),
      progress_(new QProgressBar(this)) {
  setObjectName("FormSplash");
  // Shown for a moment before the main window, it would otherwise pass for it
  // with desktops and scripts that look for the viewer by its window class.
  platform::SetWindowClass(*this, "savoria1999-splash", "Savoria1999-splash");
  setFixedSize(kWidth, 330);
  setStyleSheet("#FormSplash { background: #d8cfb8; border: 1px solid #555; }");
  picture_->setObjectName("Picture1");
  picture_->setPixmap(TitlePicture());
  picture_->resize(kPictureWidth, kPictureHeight);
  // Centred horizontally, and as far from the top as from the left.
  const int left = (kWidth - kPictureWidth) / 2;
  picture_->move(left, left);
  auto* label = new QLabel("Démarrage de Savoria 1999...", this);
  label->setObjectName("Label1");
  label->setGeometry(left, left + kPictureHeight + 12, kPictureWidth, 20);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, 10);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setGeometry(left, left + kPictureHeight + 38, kPictureWidth, 16);
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void FormSplash::SetProgress(int step) {
  progress_->setValue(step);
  progress_->repaint();
}

}  // namespace app
