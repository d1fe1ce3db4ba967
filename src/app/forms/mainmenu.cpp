/*
 * Builds the main menu bar: Fichier, Edition, Affichage and "?". Other code finds each action
 * through its object name. AddItems turns a table of Item entries into actions; entries whose name
 * is empty become separators. The Edition menu ends with a font-size submenu of three checkable
 * actions, each holding its point size as data.
 */
#include "app/forms/mainmenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace app {
namespace {

// One row of a menu table; the captions are UTF-8 and carry "&" mnemonics.
struct Item {
  const char* name;  // empty: a separator
  const char* caption;
  QKeySequence shortcut;
  bool enabled;
};

void AddItems(QMenu& menu, std::initializer_list<Item> items) {
  for (const Item& item : items) {
    // name must not be null; for a separator row, the other fields are ignored.
    if (!*item.name) {
      menu.addSeparator();
      continue;
    }
    // fromUtf8 keeps accented captions such as "Exposé" intact.
    QAction* action = menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    // An empty QKeySequence leaves the action without a shortcut.
    action->setShortcut(item.shortcut);
    action->setEnabled(item.enabled);
  }
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  return menu;
}

void AddFontSizes(QMenu& edit) {
  QMenu* sizes = edit.addMenu("Caractère&s");
  sizes->setObjectName("menuEditFont");
  // Parented to the submenu, so the group is deleted with it.
  auto* group = new QActionGroup(sizes);
  for (const auto& [name, caption, size] : {std::tuple{"menuFontSmall", "&petits", 10},
                                            std::tuple{"menuFontMedium", "&moyens", 12},
                                            std::tuple{"menuFontLarge", "&grands", 14}}) {
    QAction* action = sizes->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    // The size (10, 12 or 14) is stored on the action for whoever handles the choice.
    action->setData(size);
    group->addAction(action);
  }
  // A size outside the three leaves none checked.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

}  // namespace

void BuildMainMenu(QMenuBar& bar) {
  // Each Item reads name, caption, shortcut, enabled; "{}" is no shortcut.
  AddItems(*AddMenu(bar, "menuDatei", "&Fichier"),
           {{"menuDateiSuch", "O&util de recherche...", Qt::Key_F12, true},
            {"", "", {}, false},
            {"menuDateiInternet", "&Connexion Internet...", {}, false},
            {"menuDateiPrefs", "&Personnaliser...", {}, true},
            {"", "", {}, false},
            {"menuDateiPrinter", "C&onfigurer l'imprimante...", {}, true},
            {"menuDateiPrint", "&Imprimer...", {}, true},
            {"", "", {}, false},
            {"menuDateiRef", "A&ssistant Exposé...", Qt::Key_F3, true},
            {"menuDateiAssi", "&Assistant de recherche", Qt::Key_F4, true},
            {"", "", {}, false},
            {"menuDateiQuit", "&Quitter", {}, true}});
  // Kept in a variable because the font submenu goes after the items, below the separator that
  // ends the list.
  QMenu* edit = AddMenu(bar, "menuEdit", "&Edition");
  // Qt::CTRL | key makes a Ctrl shortcut; disabled entries such as menuEditBack still get their
  // shortcut.
  AddItems(*edit, {{"menuEditFavorit", "&Nouveau favori...", Qt::CTRL | Qt::Key_F, true},
                   {"menuEditCopy", "&Copier", Qt::CTRL | Qt::Key_C, true},
                   {"", "", {}, false},
                   {"menuEditPrev", "&Article précédent", Qt::Key_F6, true},
                   {"menuEditNext", "Ar&ticle suivant", Qt::Key_F7, true},
                   {"menuEditSiehe", "&Voir aussi...", Qt::CTRL | Qt::Key_A, true},
                   {"menuEditBack", "&Retour", Qt::CTRL | Qt::Key_Z, false},
                   {"", "", {}, false}});
  AddFontSizes(*edit);
  AddItems(*AddMenu(bar, "menuView", "&Affichage"),
           {{"menuViewHome", "&Page d'accueil", Qt::Key_F2, true},
            {"", "", {}, false},
            {"menuViewAtlas", "Cartes de l'A&tlas", {}, true},
            {"menuView3D", "&Maquettes 3D", {}, true},
            {"menuViewTours", "&Itinéraires thématiques", {}, true},
            {"menuViewActivities", "&Activités", {}, true},
            {"menuViewTimelines", "C&hronologies", {}, true},
            {"", "", {}, false},
            {"menuViewUnits", "Convertisseur d'&unités", {}, true},
            {"menuViewQuiz", "&Quiz", {}, true}});
  // The help menu's caption is "&?".
  AddItems(*AddMenu(bar, "menuHelp", "&?"),
           {{"menuHelpIndex", "&Index", Qt::Key_F1, true},
            {"menuHelpUsage", "&Utilisation de l'aide", {}, true},
            {"", "", {}, false},
            {"menuHelpAbout", "&A propos de...", {}, true}});
}

}  // namespace app
