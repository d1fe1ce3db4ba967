// The companion of a document that takes the viewer's place: it names the
// document's media it was started for and offers to open the encyclopedia
// again.
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "interprogram.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString media = app.arguments().size() > 1 ? app.arguments().at(1) : QString("(aucun)");
  QWidget window;
  window.setWindowTitle("zenvo");
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QString("Savoria 1999 s'est fermé pour laisser la place à ce programme.\n"
                                   "Document demandé : %1")
                               .arg(media));
  label->setObjectName("Media");
  layout->addWidget(label);
  auto* back = new QPushButton("&Revenir à Savoria 1999");
  layout->addWidget(back);
  QObject::connect(back, &QPushButton::clicked, &app, [&app] {
    QProcess::startDetached(QApplication::applicationDirPath() + "/varelo99", {"-nostart"});
    app.quit();
  });
  return inter::Run(app, window);
}
