/*
 * Builds the search tool's controls as named children of the panel, then places and shows them by
 * looking those names up with findChild, so an object name here is what ApplyLayout, ShowTab and
 * other code rely on. The constructor creates everything and then shows the first tab. ApplyLayout
 * turns the twip sizes of a MainLayout into pixels and positions each control. ShowTab switches
 * visibility from a table keyed by tab number. Tab numbers seen outside run from 1 to 6, while the
 * TabStrip counts from 0.
 */
#include "app/forms/toolkitpanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "views/imagelists.h"
#include "app/forms/channelpanel.h"
#include "app/forms/favpanel.h"
#include "app/forms/keywordlistbox.h"
#include "app/forms/selectinglineedit.h"
#include "app/forms/tabstrip.h"

namespace app {
namespace {

constexpr int kTitleHeight = 300;
constexpr int kStartAssiLeft = 3120;
// 15 twips right of kStartAssiLeft, the place the picture takes while pressed.
constexpr int kStartAssiPressedLeft = 3135;

struct TabSpec {
  const char* caption;
  const char* tip;
};
constexpr std::array<TabSpec, 6> kTabs = {{{"Thème", "Domaines thématiques"},
                                           {"Média", "Types de média"},
                                           {"Texte", "Recherche en texte intégral"},
                                           {"Historique", "Articles déjà consultés"},
                                           {"Favoris", "Articles préférés"},
                                           {"Visite", "Liste des visites"}}};

// The controls each tab shows; every other tab control is hidden.
const std::array<QStringList, 6> kVisibleByTab = {
    QStringList{"Liste", "Tree", "SuchMich", "StartAssi"},
    QStringList{"Liste", "mediaTree", "SuchMich", "StartAssi"},
    QStringList{"Liste", "SuchMich", "FtrPanel", "StartAssi"},
    QStringList{"HistList"},
    QStringList{"favPanel"},
    QStringList{"ChannelPanel"}};
// Every name ShowTab toggles. A control must be listed here to be hidden when another tab is
// chosen, and each name must exist as a child, since ShowTab uses findChild's result without a
// check.
const QStringList kTabControls = {"Liste", "StartAssi", "Tree", "mediaTree", "SuchMich",
                                  "FtrPanel", "HistList", "favPanel", "ChannelPanel"};

// The parent owns the widget and deletes it with itself; the object name is what later lookups
// use.
template <typename W>
W* Named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

QTreeWidget* TreeView(QWidget* parent, const char* name) {
  auto* tree = Named<QTreeWidget>(parent, name);
  tree->setHeaderHidden(true);
  tree->setIndentation(14);
  tree->setIconSize(QSize(16, 16));
  return tree;
}

}  // namespace

ToolKitPanel::ToolKitPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("ToolKit");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  BuildTitle();
  BuildTabs();
  BuildTabContents();
  BuildSearchBox();
  // Runs last because ShowTab looks up every control in kTabControls, so all of them must exist by
  // now.
  ShowTab(1);
}

void ToolKitPanel::BuildTitle() {
  auto* shape = Named<QFrame>(this, "Shape1");
  shape->setGeometry(2, 2, Px(kToolKitWidth) - 4, Px(kTitleHeight) - 2);
  shape->setStyleSheet("background: palette(highlight);");
  auto* label = Named<QLabel>(shape, "Label1");
  label->setText("Outil de recherche");
  label->setStyleSheet("color: white; font-weight: bold;");
  // The label is a child of the title band, so its geometry is relative to the band; the close
  // button below is a child of the panel and is placed in panel coordinates instead.
  label->setGeometry(4, 0, Px(kToolKitWidth) - 30, Px(kTitleHeight) - 2);
  auto* close = Named<QToolButton>(this, "CloseMe");
  close->setGeometry(Px(3300), Px(60), Px(210), Px(210));
  close->setIcon(views::images::CloseIcon());
  close->setToolTip("Fermer l'outil de recherche");
  connect(close, &QToolButton::clicked, this, &ToolKitPanel::CloseClicked);
}

void ToolKitPanel::BuildTabs() {
  tabPage_ = Named<QFrame>(this, "TabPage");
  tabPage_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  // Three columns wrap the six tabs onto two rows.
  tabs_ = new TabStrip(3, this);
  tabs_->setObjectName("TabPanel");
  const auto images = views::images::ForTabs();
  for (std::size_t i = 0; i < kTabs.size(); ++i)
    tabs_->AddTab(images.value(static_cast<int>(i)), QString::fromUtf8(kTabs[i].caption),
                  QString::fromUtf8(kTabs[i].tip));
  // The strip counts tabs from 0, while this signal, ShowTab and CurrentTab count from 1.
  connect(tabs_, &TabStrip::TabClicked, this, [this](int index) { emit TabClicked(index + 1); });
}

void ToolKitPanel::BuildTabContents() {
  tree_ = TreeView(this, "Tree");
  tree_->setAccessibleName("Domaines thématiques");
  mediaTree_ = TreeView(this, "mediaTree");
  mediaTree_->setAccessibleName("Types de média");
  BuildFullTextPanel();
  auto* history = TreeView(this, "HistList");
  history->setAccessibleName("Articles déjà consultés");
  history->setRootIsDecorated(false);
  // No pointer is kept to the favourites panel or to the history list; both are owned by the panel
  // and reached by name.
  new FavPanel(this);
  channel_ = new ChannelPanel(this);
}

void ToolKitPanel::BuildFullTextPanel() {
  auto* ftr = Named<QFrame>(this, "FtrPanel");
  auto* hint = Named<QLabel>(ftr, "ftrAnleitung");
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Named<SelectingLineEdit>(ftr, "ftrText")->setAccessibleName("Critères de la recherche en texte intégral");
  auto* mode = Named<QComboBox>(ftr, "ftrMode");
  mode->addItems({"Tous les critères (ET)", "Un des critères (OU)"});
  Named<QPushButton>(ftr, "goFTR")->setText("Rechercher");
  auto* progress = Named<QProgressBar>(ftr, "ftrProgress");
  progress->setRange(0, 400);
  progress->setTextVisible(false);
  // The bar stays hidden until a search runs, and then it takes the place of the mode box and the
  // button.
  progress->hide();
}

void ToolKitPanel::PlaceFullTextPanel(int width) {
  // From the bottom up: the button, the mode (the bar takes their place while
  // a search runs), the box, and the hint in the room left above.
  auto* ftr = findChild<QWidget*>("FtrPanel");
  auto* text = ftr->findChild<QLineEdit*>("ftrText");
  auto* mode = ftr->findChild<QComboBox*>("ftrMode");
  auto* go = ftr->findChild<QPushButton*>("goFTR");
  // Positions are measured from FtrPanel's current height, so FtrPanel must already have its
  // geometry. For example, a height of 200 with size hints of 24, 22 and 20 gives goTop 176,
  // modeTop 150, textTop 124 and a hint 120 pixels high. std::max keeps the hint from getting a
  // negative height in a panel too short for all three.
  const int goTop = ftr->height() - go->sizeHint().height();
  go->setGeometry(width - go->sizeHint().width(), goTop, go->sizeHint().width(), go->sizeHint().height());
  const int modeTop = goTop - mode->sizeHint().height() - 4;
  mode->setGeometry(0, modeTop, width, mode->sizeHint().height());
  // The bar gets the mode box's exact rectangle, so swapping the two during a search leaves the
  // layout still.
  ftr->findChild<QWidget*>("ftrProgress")->setGeometry(0, modeTop, width, mode->sizeHint().height());
  const int textTop = modeTop - text->sizeHint().height() - 6;
  text->setGeometry(0, textTop, width, text->sizeHint().height());
  ftr->findChild<QWidget*>("ftrAnleitung")->setGeometry(0, 0, width, std::max(0, textTop - 4));
}

void ToolKitPanel::BuildSearchBox() {
  suchMich_ = Named<SelectingLineEdit>(this, "SuchMich");
  suchMich_->setAccessibleName("Mot-clé recherché");
  auto* assistant = Named<QLabel>(this, "StartAssi");
  assistant->setPixmap(views::images::AssistantIcon().pixmap(16, 16));
  assistant->setToolTip("Assistant de recherche");
  assistant->installEventFilter(this);
  startAssi_ = assistant;
  list_ = new KeywordListBox(this);
}

void ToolKitPanel::PressAssistant(bool pressed) {
  // One pixel right and down of its place beside the search box.
  startAssi_->move(Px(pressed ? kStartAssiPressedLeft : kStartAssiLeft), suchMich_->y() + (pressed ? 2 : 1));
}

bool ToolKitPanel::eventFilter(QObject* watched, QEvent* event) {
  const bool pressed = event->type() == QEvent::MouseButtonPress;
  // Only a press or release on the picture is handled here; every other event, or any event on
  // another object, goes to the base filter.
  if (watched != startAssi_ || (!pressed && event->type() != QEvent::MouseButtonRelease))
    return QFrame::eventFilter(watched, event);
  // Any mouse button makes the picture look pressed, and the release restores it even when the
  // click does not count.
  PressAssistant(pressed);
  // A click is the left button let go over the picture.
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (!pressed && mouse->button() == Qt::LeftButton && startAssi_->rect().contains(mouse->position().toPoint()))
    emit AssistantClicked();
  // Both events are consumed, so the label itself never receives them.
  return true;
}

void ToolKitPanel::ApplyLayout(const MainLayout& l) {
  resize(Px(kToolKitWidth), Px(l.toolKitHeight));
  const int tabsLeft = Px(60), tabsTop = Px(kTabPanelTop), tabsWidth = Px(kToolKitWidth - 120);
  tabs_->setGeometry(tabsLeft, tabsTop, tabsWidth, tabs_->RowsHeight());
  // The page starts one pixel above the strip's bottom so the two borders overlap. The extra pixel
  // in the height keeps its bottom at tabsTop plus the layout's tab panel height.
  tabPage_->setGeometry(tabsLeft, tabsTop + tabs_->height() - 1, tabsWidth,
                        Px(l.tabPanelHeight) - tabs_->height() + 1);
  const int left = Px(kTabContentLeft), top = Px(kTabContentTop), width = Px(kTabContentWidth);
  // These three share one rectangle, and each tab shows at most one of them.
  for (const char* name : {"Tree", "mediaTree", "FtrPanel"})
    findChild<QWidget*>(name)->setGeometry(left, top, width, Px(l.treeHeight));
  for (const char* name : {"HistList", "favPanel", "ChannelPanel"})
    findChild<QWidget*>(name)->setGeometry(left, top, width, Px(l.histListHeight));
  // findChild searches descendants at any depth; this geometry is in the coordinates of favList's
  // own parent.
  findChild<QWidget*>("favList")->setGeometry(0, Px(kFavListTop), Px(2880), Px(l.favListHeight));
  channel_->ApplyLayout(l, width);
  // Called after FtrPanel has been resized above, so it works from the new height.
  PlaceFullTextPanel(width);
  suchMich_->setGeometry(left, Px(l.suchMichTop), Px(2880), suchMich_->sizeHint().height());
  startAssi_->setGeometry(Px(kStartAssiLeft), Px(l.startAssiTop), 20, 20);
  auto* list = findChild<QFrame*>("Liste");
  list->setGeometry(left, Px(l.listeTop), width, Px(l.listeOuterHeight));
  const int border = list->frameWidth();
  auto* scroll = list->findChild<QScrollBar*>("ListScroll");
  const int scrollWidth = scroll->sizeHint().width();
  // The scroll bar sits inside the list's frame, against its right border. The list width is read
  // after setGeometry, so it is the new width.
  scroll->setGeometry(list->width() - border - scrollWidth, border, scrollWidth, Px(l.listeInnerHeight));
}

void ToolKitPanel::ShowTab(int tab) {
  // Out-of-range numbers are clamped: 0 shows tab 1 and 9 shows tab 6.
  const int index = std::clamp(tab, 1, 6) - 1;
  // Selecting the tab by program sends no TabClicked, so showing a tab emits nothing.
  tabs_->setCurrentIndex(index);
  for (const QString& name : kTabControls)
    findChild<QWidget*>(name)->setVisible(kVisibleByTab[static_cast<std::size_t>(index)].contains(name));
}

// If no tab were checked, the strip's -1 would come back as 0.
int ToolKitPanel::CurrentTab() const { return tabs_->currentIndex() + 1; }

}  // namespace app
