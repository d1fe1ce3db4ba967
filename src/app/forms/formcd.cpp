/*
 * Shows a fixed-size prompt, centred on the screen, that asks for disc 1 or disc 2 and leaves it
 * to the caller's locate function to decide when the prompt may close. "Réessayer" runs that
 * function and accepts the dialog only when it returns true. "Annuler" is the default button and
 * rejects, so Enter gives up rather than retrying.
 */
#include "app/forms/formcd.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/resstring.h"
#include "common/stringtable.h"

namespace app {
namespace {

// Draws a one-pixel horizontal rule at height y. The grey rule at 176 and the white one just below
// it together form an etched separator above the buttons.
QFrame* Line(QWidget* parent, int y, const char* colour) {
  auto* line = new QFrame(parent);
  line->setGeometry(8, y, 353, 1);
  line->setStyleSheet(QString("background: %1;").arg(colour));
  return line;
}

}  // namespace

// Any cd value other than 1 shows the name of disc 2. The window hints keep a title bar but no
// close button, so the two buttons are the only ways out.
FormCD::FormCD(int cd, std::function<bool()> locate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cd_(cd),
      locate_(std::move(locate)) {
  setObjectName("FormCD");
  setWindowTitle(ResString(common::kStrTitle));
  setFixedSize(369, 234);  // 5535 x 3510 twips
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_DriveCDIcon).pixmap(32, 32));
  icon->setGeometry(12, 12, 32, 32);
  auto* prompt = new QLabel("Veuillez insérer le CD-ROM suivant dans votre lecteur :", this);
  prompt->setGeometry(56, 12, 300, 20);
  auto* name = new QLabel(ResString(cd == 1 ? common::kStrCd1Name : common::kStrCd2Name), this);
  name->setObjectName("CD");
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  name->setGeometry(56, 36, 300, 20);
  auto* advice = new QGroupBox("Conseil", this);
  advice->setGeometry(8, 64, 353, 100);
  auto* text = new QLabel(
      "Si vous possédez un chargeur multiple de CD-ROM ou 2 lecteurs de CD-ROM, insérez le CD "
      "n°1 de Savoria 1999 dans le premier lecteur et le CD n°2 dans le deuxième.", advice);
  text->setWordWrap(true);
  text->setGeometry(10, 22, 333, 70);
  Line(this, 176, "#808080");
  Line(this, 177, "#ffffff");
  auto* cancel = new QPushButton("&Annuler", this);
  cancel->setObjectName("btnCancel");
  cancel->setGeometry(176, 192, 88, 28);
  cancel->setDefault(true);
  auto* retry = new QPushButton("&Réessayer", this);
  retry->setObjectName("btnRetry");
  retry->setGeometry(272, 192, 88, 28);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(retry, &QPushButton::clicked, this, &FormCD::Retry);
  // With no primary screen the dialog keeps its default position.
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

// A false result leaves the dialog open, so the user can insert the disc and try again as often as
// needed.
void FormCD::Retry() {
  if (locate_()) accept();
}

}  // namespace app
