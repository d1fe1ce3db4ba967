/*
 * Creates the controls the article, page and media views use, as hidden children of the given
 * surface, and names each one so a view can find it later by object name. A widget created inside
 * a hidden parent is not hidden itself and appears along with that parent. Creation order also
 * sets the initial stacking, because Qt puts a later sibling above an earlier one.
 */
#include "app/forms/viewcontrols.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include "media/videowindow.h"

namespace app {
namespace {

template <typename W>
W* Hidden(QWidget* parent, const QString& name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  // Hiding at creation keeps everything off the surface until its view shows it.
  widget->hide();
  return widget;
}

void CreateArticleControls(QWidget& s) {
  auto* band = Hidden<QFrame>(&s, "BackHead");
  band->move(0, 60 / 15);
  // The #BackHead selector limits the background to the band itself, so the headline inside does
  // not inherit it.
  band->setStyleSheet("#BackHead { background: palette(highlight); }");
  auto* headline = new QLabel(band);
  headline->setObjectName("Headline");
  headline->setStyleSheet("color: white;");
  headline->setFont(QFont("Arial", 14));
  auto* container = Hidden<QFrame>(&s, "Container");
  container->setStyleSheet("#Container { background: white; }");
  container->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  new QWidget(container);
  // The unnamed child is named Out here, before the scroll bar is created, so the scroll bar
  // cannot be the child findChild returns.
  container->findChild<QWidget*>()->setObjectName("Out");
  auto* scroll = new QScrollBar(Qt::Vertical, container);
  scroll->setObjectName("Scroll");
  auto* outline = Hidden<QTreeWidget>(&s, "Outline");
  outline->setHeaderHidden(true);
  outline->setAccessibleName("Plan de l'article");
  auto* art = Hidden<QLabel>(&s, "ContainerArt");
  art->setStyleSheet("#ContainerArt { background: white; }");
  art->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // ContainerList lives inside the label and is shown along with it.
  auto* list = new QTreeWidget(art);
  list->setObjectName("ContainerList");
  list->setAccessibleName("Documents du dossier");
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setStyleSheet("#ContainerList { background: transparent; border: none; }");
}

void CreatePageControls(QWidget& s) {
  auto* hyper = Hidden<QFrame>(&s, "HyperOut");
  hyper->setStyleSheet("#HyperOut { background: black; }");
  Hidden<QLabel>(hyper, "QuickTip");
  for (int n = 1; n <= 4; ++n) {
    // Four boxes, SpielerName1 to SpielerName4, each taking at most 20 characters.
    auto* name = Hidden<QLineEdit>(&s, QString("SpielerName%1").arg(n));
    name->setMaxLength(20);
    name->setAccessibleName(QString("Nom du joueur %1").arg(n));
  }
}

void CreateMediaControls(QWidget& s) {
  auto* frame = Hidden<QFrame>(&s, "PicContainer");
  auto* picture = new QLabel(frame);
  picture->setObjectName("Pic");
  // The names are the other way round from the orientations, as the form had them.
  auto* vertical = new QScrollBar(Qt::Vertical, frame);
  vertical->setObjectName("HScrollBar");
  vertical->setAccessibleName("Défilement vertical de l'image");
  auto* horizontal = new QScrollBar(Qt::Horizontal, frame);
  horizontal->setObjectName("wScrollBar");
  horizontal->setAccessibleName("Défilement horizontal de l'image");
  (new QFrame(frame))->setObjectName("Bit");
  auto* video = Hidden<media::VideoWindow>(&s, "AviContainer");
  video->setStyleSheet("#AviContainer { background: black; }");
  // This is only a starting size, and the window stays hidden.
  video->resize(320, 240);
  auto* player = Hidden<QFrame>(&s, "MediaPanel");
  player->setFrameStyle(QFrame::Panel | QFrame::Raised);
  player->resize(300, 32);
  auto* play = new QToolButton(player);
  play->setObjectName("Go");
  play->setToolTip("Lecture");
  // Fixed pixel positions inside the 300 by 32 player bar: the play button fills the first 28
  // pixels and the position slider starts at x 36.
  play->setGeometry(4, 4, 24, 24);
  auto* position = new QSlider(Qt::Horizontal, player);
  position->setObjectName("Controller");
  position->setAccessibleName("Position de lecture");
  position->setGeometry(36, 6, 200, 20);
  // Two named empty frames, hidden like the rest.
  for (const char* name : {"Panel3D", "MapPanel"}) Hidden<QFrame>(&s, name);
  Hidden<QLabel>(&s, "Timelineout");
  auto* slide = Hidden<QSlider>(&s, "TimeSlide");
  slide->setOrientation(Qt::Horizontal);
  slide->setAccessibleName("Période affichée");
  auto* left = Hidden<QToolButton>(&s, "TimeLeft");
  left->setArrowType(Qt::LeftArrow);
  left->setToolTip("Période précédente");
  auto* right = Hidden<QToolButton>(&s, "TimeRight");
  right->setArrowType(Qt::RightArrow);
  right->setToolTip("Période suivante");
  Hidden<QLabel>(&s, "SlidePic");
  Hidden<QLabel>(&s, "SlideCap");
}

}  // namespace

void CreateViewControls(QWidget& surface) {
  CreateArticleControls(surface);
  CreatePageControls(surface);
  CreateMediaControls(surface);
}

}  // namespace app
