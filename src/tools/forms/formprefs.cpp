/*
 * Builds the fixed-size preferences dialog: a tab bar over four group boxes, two for the first tab
 * and one for each of the others, with ShowTab showing only the current tab's boxes. Each control
 * passes its change at once to a hook of PrefsHooks or, for the session-start box, to the Run
 * entry in the registry; OK only closes. The constructor sets the controls after BuildControls has
 * connected them, so the initial values go through the same handlers.
 */
#include "tools/forms/formprefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "common/runentry.h"
#include "common/stringtable.h"

namespace tools {
namespace {

constexpr int kWidth = 420;
// The help topic is this plus the tab index: 601, 602 or 603.
constexpr int kFirstHelpTopic = 601;
// The start pages in the order of the list; the position is "StartUpMode".
constexpr int kStartPages[] = {common::kStrStartWelcome, common::kStrStartDiscover, common::kStrStartItineraries,
                               common::kStrStartLastPage};

QGroupBox* Panel(QWidget* parent, const char* name, const char* caption, int y, int h) {
  auto* panel = new QGroupBox(QString::fromUtf8(caption), parent);
  panel->setObjectName(name);
  panel->setGeometry(8, y, kWidth - 16, h);
  return panel;
}

QLabel* Text(QWidget* parent, const char* text, int y, int h) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  label->setGeometry(10, y, kWidth - 36, h);
  return label;
}

template <typename W>
W* Named(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

}  // namespace

FormPrefs::FormPrefs(platform::Registry& registry, QString companionPath, PrefsHooks hooks, QWidget* parent)
    : QDialog(parent), registry_(registry), companionPath_(std::move(companionPath)), hooks_(std::move(hooks)) {
  setObjectName("FormPrefs");
  setWindowTitle("Personnaliser");
  setFixedSize(kWidth, 330);
  BuildControls();
  // Setting the controls counts as the user's change: a set Run value is
  // written again with this installation's path.
  startPage_->setCurrentIndex(hooks_.startUpMode >= 0 && hooks_.startUpMode <= 3 ? hooks_.startUpMode : -1);
  // click() turns the unchecked box on and emits clicked(true). An empty Run value leaves the box
  // off and writes nothing.
  if (!common::ReadRunEntry(registry_).empty()) startTdh_->click();
  // toggled fires only on a change, and the box starts off, so only a true autoExpand reaches
  // setAutoExpand.
  autoOpen_->setChecked(hooks_.autoExpand);
  ShowTab(0);
}

void FormPrefs::BuildControls() {
  tabStrip_ = Named(new QTabBar(this), "TabStrip", 8, 8, kWidth - 16, 26);
  for (const char* tab : {"Démarrage", "Historique", "Outil de recherche"}) tabStrip_->addTab(QString::fromUtf8(tab));
  auto* start = Panel(this, "panelStart", "Page d'accueil", 40, 80);
  Text(start, "Sélectionnez la page de démarrage de Savoria 1999", 20, 20);
  startPage_ = Named(new QComboBox(start), "StartPage", 10, 44, 260, 24);
  // The position of an item in this list is the value given to setStartUpMode.
  for (const int text : kStartPages) startPage_->addItem(QString::fromUtf8(common::LoadResString(text).data()));
  auto* tdh = Panel(this, "panelTDH", "Ephéméride", 126, 150);
  Text(tdh,
       "Lorsque cette fonction est active, la fenêtre 'Ephéméride' de Savoria 1999 s'affiche automatiquement à "
       "chaque ouverture de session. Dans cette fenêtre apparaît un événement du passé, survenu à la date "
       "d'aujourd'hui.",
       20, 84);
  startTdh_ = Named(new QCheckBox(QString::fromUtf8("&Afficher automatiquement la fenêtre 'Ephéméride"), tdh),
                    "StartTDH", 10, 112, kWidth - 36, 24);
  // The history and search boxes take the same place as the two start boxes together; only their
  // visibility keeps them apart.
  auto* history = Panel(this, "panelVerlauf", "Historique", 40, 236);
  Text(history,
       "L'onglet 'Historique' de l'Outil de recherche répertorie par défaut les 100 dernières pages consultées. "
       "Cliquez sur le bouton suivant pour effacer le contenu de la liste actuelle.",
       20, 70);
  auto* clear = Named(new QPushButton("&Effacer", history), "ClearHist", 10, 100, 100, 26);
  auto* search = Panel(this, "panelSuch", "Outil de recherche", 40, 236);
  Text(search,
       "L'Outil de recherche s'affiche automatiquement lorsque vous placez le pointeur de la souris sur la bordure "
       "gauche de la fenêtre de Savoria. Pour désactiver cet automatisme, décochez la case ci-dessous. La touche F12 "
       "permet alors d'ouvrir l'Outil manuellement.",
       20, 100);
  autoOpen_ = Named(new QCheckBox(QString::fromUtf8("&Afficher automatiquement l'Outil de recherche"), search),
                    "autoOpen", 10, 130, kWidth - 36, 24);
  // The row is the tab and the column is the box. Empty slots stay null, and ShowTab skips them.
  panels_[0][0] = start;
  panels_[0][1] = tdh;
  panels_[1][0] = history;
  panels_[2][0] = search;
  auto* help = Named(new QPushButton("&Aide", this), "btnHelp", kWidth - 208, 292, 96, 28);
  auto* ok = Named(new QPushButton("&OK", this), "propOK", kWidth - 104, 292, 96, 28);
  ok->setDefault(true);
  connect(tabStrip_, &QTabBar::currentChanged, this, &FormPrefs::ShowTab);
  connect(startPage_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) hooks_.setStartUpMode(index);
  });
  // Connected to clicked, not toggled, so only a click writes the Run value, whether by the user
  // or by click() in the constructor.
  connect(startTdh_, &QCheckBox::clicked, this, &FormPrefs::StartTdhClicked);
  connect(autoOpen_, &QCheckBox::toggled, this, [this](bool on) { hooks_.setAutoExpand(on); });
  connect(clear, &QPushButton::clicked, this, [this] { hooks_.clearHistory(); });
  connect(help, &QPushButton::clicked, this, [this] { hooks_.showHelp(kFirstHelpTopic + tabStrip_->currentIndex()); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void FormPrefs::ShowTab(int index) {
  for (int tab = 0; tab < 3; ++tab)
    for (QWidget* panel : panels_[tab])
      if (panel) panel->setVisible(tab == index);
}

void FormPrefs::StartTdhClicked(bool checked) {
  // Unchecking writes an empty string in place of the path.
  common::WriteRunEntry(registry_, checked ? companionPath_.toStdString() : std::string());
}

}  // namespace tools
