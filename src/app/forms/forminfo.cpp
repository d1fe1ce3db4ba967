/*
 * About box showing a framed picture, a white window inside it where a tall credits picture rises,
 * and a tune controlled by MCI command strings. A 100 ms timer first waits 50 ticks, about five
 * seconds. It then moves the credits up one pixel per tick until their bottom meets the window's
 * bottom. Moving the scroll bar stops the timer and places the credits by hand. Every way of
 * closing passes through done, which stops the timer and the tune.
 */
#include "app/forms/forminfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "media/dbipicture.h"

namespace app {
namespace {

constexpr int kPauseTicks = 50;
constexpr int kTickMs = 100;
const QPoint kBackDropAt(7, 7);
const QRect kBoxPlace(154, 140, 267, 239);
// The scroll bar sits just right of the credits window, with the same top and height.
const QRect kInfoRollPlace(427, 140, 15, 239);

QFrame* Line(QWidget* parent, const char* name, const QColor& colour) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setStyleSheet(QString("background: %1;").arg(colour.name()));
  return line;
}

}  // namespace

FormInfo::FormInfo(QWidget* owner, platform::MediaControl& mci, const views::MediaFolders& media)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mci_(mci),
      backDrop_(new QLabel(this)),
      box_(new QWidget(backDrop_)),
      info_(new QLabel(box_)),
      infoRoll_(new QScrollBar(Qt::Vertical, backDrop_)),
      timer1_(new QTimer(this)) {
  setObjectName("FormInfo");
  setWindowTitle("A propos de Savoria 1999");
  backDrop_->setObjectName("BackDrop");
  box_->setObjectName("Box");
  info_->setObjectName("Info");
  infoRoll_->setObjectName("InfoRoll");
  infoRoll_->setAccessibleName("Défilement du générique");
  timer1_->setObjectName("Timer1");
  const QImage frame = media::LoadDbiPicture(media.BitmapFolder, "velabout");
  backDrop_->setPixmap(QPixmap::fromImage(frame));
  // The backdrop takes the frame picture's size, and Place lays out the lines and the button under
  // it.
  backDrop_->setGeometry(QRect(kBackDropAt, frame.size()));
  box_->setGeometry(kBoxPlace);
  box_->setAutoFillBackground(true);
  box_->setPalette(QPalette(Qt::white));
  const QImage credits = media::ReadPictureFile(media.BitmapFolder + "velinfo.bmp");
  info_->setPixmap(QPixmap::fromImage(credits));
  info_->setGeometry(QRect(QPoint(0, 0), credits.size()));
  infoRoll_->setGeometry(kInfoRollPlace);
  // The range is the credits height less the window height less one, never negative: credits 1000
  // pixels high in the 239-pixel window give 0 to 760.
  infoRoll_->setRange(0, std::max(0, credits.height() - kBoxPlace.height() - 1));
  infoRoll_->setSingleStep(2);
  infoRoll_->setPageStep(200);
  connect(infoRoll_, &QScrollBar::valueChanged, this, &FormInfo::ScrollByHand);
  timer1_->setInterval(kTickMs);
  connect(timer1_, &QTimer::timeout, this, &FormInfo::Tick);
  timer1_->start();
  Place(owner);
  // Closes any earlier "info" alias first so the open below does not meet a name still in use.
  mci_.SendMci("close info");
  mci_.SendMci("open " + media.WaveFolder + "velinfo.wav alias info");
  mci_.SendMci("play info");
}

void FormInfo::Place(QWidget* owner) {
  // The grey line, then the white line one pixel lower, form an etched rule 7 pixels under the
  // backdrop. The button and the black square start 14 pixels under it, and the fixed size leaves
  // a 7-pixel margin to the right and below.
  const int right = backDrop_->geometry().right() + 1;
  const int bottom = backDrop_->geometry().bottom() + 1;
  Line(this, "Line2", QColor(128, 128, 128))->setGeometry(kBackDropAt.x(), bottom + 7, right - kBackDropAt.x(), 1);
  Line(this, "Line1", Qt::white)->setGeometry(kBackDropAt.x(), bottom + 8, right - kBackDropAt.x(), 1);
  auto* closeMe = new QPushButton("&Fermer", this);
  closeMe->setObjectName("CloseMe");
  closeMe->resize(closeMe->sizeHint().expandedTo(QSize(90, 25)));
  closeMe->move(right - closeMe->width(), bottom + 14);
  connect(closeMe, &QPushButton::clicked, this, &QDialog::reject);
  auto* palette = new QWidget(this);
  palette->setObjectName("Palette");
  palette->setGeometry(kBackDropAt.x(), bottom + 14, 15, 15);
  palette->setStyleSheet("background: black;");
  setFixedSize(right + kBackDropAt.x(), closeMe->geometry().bottom() + 1 + 7);
  if (owner) move(owner->geometry().center() - rect().center());
}

void FormInfo::Tick() {
  if (tag_ < kPauseTicks) {
    ++tag_;
    return;
  }
  // Stops once y reaches box height minus credits height, for example 239 − 1000 = −761, when the
  // credits' last row is at the window's bottom.
  info_->move(0, info_->y() - 1);
  if (info_->y() <= box_->height() - info_->height()) timer1_->stop();
}

void FormInfo::ScrollByHand(int value) {
  // Nothing restarts the timer, so any change of the scroll bar ends the automatic roll for good.
  timer1_->stop();
  info_->move(0, -value);
}

// Accept, reject and the close button all end here, so the tune stops when the box closes.
void FormInfo::done(int result) {
  timer1_->stop();
  mci_.SendMci("stop info");
  mci_.SendMci("close info");
  QDialog::done(result);
}

}  // namespace app
