// A screen reader's view of the viewer: in every state of the main window and
// in the dialogs, each interactive element of the accessibility tree has a
// name, and the owner-drawn parts (keyword list, sidebar, article text, the
// spots of a page) show their items.
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <gtest/gtest.h>

#include "app/forms/formcd.h"
#include "app/forms/formmain.h"
#include "app/forms/formquick.h"
#include "app/forms/formsplash.h"
#include "app/forms/toolkitpanel.h"
#include "common/cp1252.h"
#include "common/favouritefile.h"
#include "common/settings.h"
#include "companion/companionsettings.h"
#include "companion/forms/formtdh.h"
#include "e2e/reader.h"
#include "platform/memorysettings.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

constexpr std::int32_t kParis = 4004;  // its first screen links to "Loire"

bool Interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton: case QAccessible::CheckBox: case QAccessible::RadioButton:
    case QAccessible::ComboBox: case QAccessible::EditableText: case QAccessible::SpinBox:
    case QAccessible::Slider: case QAccessible::ScrollBar: case QAccessible::PageTab:
    case QAccessible::MenuItem: case QAccessible::Link: case QAccessible::ListItem:
    case QAccessible::TreeItem: case QAccessible::ButtonMenu: case QAccessible::ButtonDropDown:
    case QAccessible::List: case QAccessible::Tree: case QAccessible::Dial:
      return true;
    default:
      return false;
  }
}

QString Describe(QAccessibleInterface* node) {
  QString path;
  for (QObject* o = node->object(); o; o = o->parent())
    if (!o->objectName().isEmpty()) path = o->objectName() + (path.isEmpty() ? "" : "/" + path);
  if (!node->object()) path = "item of " + Describe(node->parent());
  return QString("role 0x%1 at %2").arg(node->role(), 0, 16).arg(path);
}

// The rows of a list, tree or table all take their names the same way, and a
// theme tree holds thousands: the first ones stand for the rest.
constexpr int kRowsLooked = 20;

bool HoldsRows(QAccessible::Role role) {
  return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table;
}

// The interactive elements without a name below `node`; hidden parts are left
// out, and a node reached twice is walked once.
void CollectUnnamed(QAccessibleInterface* node, QStringList& found, std::set<QAccessible::Id>& seen) {
  if (!node || node->state().invisible || !seen.insert(QAccessible::uniqueId(node)).second) return;
  if (Interactive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) found << Describe(node);
  const int children = HoldsRows(node->role()) ? std::min(node->childCount(), kRowsLooked) : node->childCount();
  for (int i = 0; i < children; ++i) CollectUnnamed(node->child(i), found, seen);
}

std::string Unnamed(QWidget& window) {
  QStringList found;
  std::set<QAccessible::Id> seen;
  CollectUnnamed(QAccessible::queryAccessibleInterface(&window), found, seen);
  return found.join(QChar(10)).toStdString();
}

// The names of the items an owner-drawn widget shows with this role; only the
// selected ones if asked.
QStringList ItemNames(QWidget* widget, QAccessible::Role role, bool selectedOnly = false) {
  QStringList names;
  QAccessibleInterface* node = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  for (int i = 0; node && i < node->childCount(); ++i) {
    QAccessibleInterface* item = node->child(i);
    if (item->role() == role && (!selectedOnly || item->state().selected)) names << item->text(QAccessible::Name);
  }
  return names;
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start(QSize(1000, 860))); }
  QWidget* Control(const char* name) const { return reader.Window().findChild<QWidget*>(name); }
  // F12 toggles the search tool; letters typed while it is shut open the
  // modal quick search instead, so the tool must be seen open first.
  bool OpenSearchTool() {
    if (!reader.Window().IsSearchToolOpen()) reader.Press(Qt::Key_F12);
    Settle();
    return reader.Window().IsSearchToolOpen();
  }

  Reader reader;
};

TEST_F(AccessibilityTest, TheStartPageAndEveryTabOfTheSearchToolNameTheirControls) {
  EXPECT_EQ(Unnamed(reader.Window()), "") << "start page";
  ASSERT_TRUE(OpenSearchTool());
  for (int tab = 1; tab <= 6; ++tab) {
    reader.Window().ToolKit()->ShowTab(tab);
    Settle();
    EXPECT_EQ(Unnamed(reader.Window()), "") << "search tool, tab " << tab;
  }
}

// One document of each kind the main window shows, reached as a reader does:
// by its title in the keyword list, or by the menu that leads to it.
struct Surface {
  const char* name;
  const char* title;  // typed into the keyword list, or
  const char* menu;   // chosen from the menu bar
};

void PrintTo(const Surface& surface, std::ostream* out) { *out << surface.name; }

class SurfaceAccessibilityTest : public AccessibilityTest, public ::testing::WithParamInterface<Surface> {};

TEST_P(SurfaceAccessibilityTest, NamesEveryControlItShows) {
  const Surface& surface = GetParam();
  const auto shown = [this] { return std::pair(reader.CurrentIdent(), reader.CurrentDocument().DocType); };
  const auto before = shown();
  if (surface.title) {
    reader.OpenByTypeAhead(surface.title);
  } else {
    reader.ChooseMenu(surface.menu);
  }
  Settle();
  ASSERT_NE(shown(), before) << "nothing opened";
  if (surface.title) {
    EXPECT_EQ(QString::fromStdString(common::Cp1252ToUtf8(reader.CurrentDocument().Title)).trimmed(), surface.title);
  }
  EXPECT_EQ(Unnamed(reader.Window()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SurfaceAccessibilityTest,
    ::testing::Values(Surface{"Article", "Histoire de France", nullptr},
                      Surface{"Picture", "Vallée de la Loire (carte)", nullptr},
                      Surface{"Sound", "Chant du rossignol", nullptr},
                      Surface{"Video", "Décollage d'une fusée", nullptr},
                      Surface{"SlideShow", "Châteaux de la Loire", nullptr},
                      Surface{"Container", "Les grandes époques", nullptr},
                      Surface{"HyperPage", nullptr, "menuViewHome"},
                      Surface{"Map", nullptr, "menuViewAtlas"},
                      Surface{"Model", nullptr, "menuView3D"},
                      Surface{"Timeline", nullptr, "menuViewTimelines"},
                      Surface{"Tours", nullptr, "menuViewTours"},
                      Surface{"Activities", nullptr, "menuViewActivities"},
                      Surface{"Quiz", nullptr, "menuViewQuiz"}),
    [](const ::testing::TestParamInfo<Surface>& shown) { return std::string(shown.param.name); });

TEST_F(AccessibilityTest, OwnerDrawnPartsShowTheirItems) {
  ASSERT_TRUE(OpenSearchTool());
  reader.Type("par");
  Settle();
  ASSERT_GT(ItemNames(Control("Liste"), QAccessible::ListItem).size(), 1) << "the keyword list shows no items";
  const QStringList chosen = ItemNames(Control("Liste"), QAccessible::ListItem, true);
  ASSERT_EQ(chosen.size(), 1) << chosen.join('|').toStdString();
  EXPECT_TRUE(chosen.front().startsWith("Par", Qt::CaseInsensitive)) << chosen.front().toStdString();

  reader.Press(Qt::Key_Return);
  Settle();
  ASSERT_EQ(reader.CurrentIdent(), kParis);
  const QStringList articleLinks = ItemNames(Control("Out"), QAccessible::Link);
  EXPECT_TRUE(articleLinks.contains("Loire")) << articleLinks.join('|').toStdString();
  EXPECT_FALSE(ItemNames(Control("Out"), QAccessible::StaticText).isEmpty()) << "the article's text is not exposed";
  EXPECT_FALSE(ItemNames(Control("Sidebar"), QAccessible::Link).isEmpty()) << "the sidebar's commands are not exposed";

  // The home page's spots say where they lead and what they do.
  reader.ChooseMenu("menuViewHome");
  const QStringList links = ItemNames(Control("HyperOut"), QAccessible::Link);
  const QStringList buttons = ItemNames(Control("HyperOut"), QAccessible::PushButton);
  EXPECT_FALSE(links.isEmpty()) << "the home page's links are not exposed";
  EXPECT_FALSE(links.contains("Document")) << links.join('|').toStdString();
  EXPECT_FALSE(buttons.contains("Activité")) << buttons.join('|').toStdString();
}

// The dialogs as a reader opens them: from the menu, over an article where the
// menu item needs one. Each is looked at while open, then closed.
struct Dialog {
  const char* form;
  const char* menu;
  bool overArticle;
};

void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.form; }

class DialogAccessibilityTest : public AccessibilityTest, public ::testing::WithParamInterface<Dialog> {};

TEST_P(DialogAccessibilityTest, NamesEveryControl) {
  const Dialog& dialog = GetParam();
  if (dialog.overArticle) {
    reader.OpenByTypeAhead("paris");
    ASSERT_EQ(reader.CurrentIdent(), kParis);
  }
  std::optional<std::string> unnamed;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->objectName() == dialog.form && !unnamed) {
        unnamed = Unnamed(*window);
        window->close();
      }
  });
  look.start(20);
  reader.ChooseMenu(dialog.menu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return unnamed.has_value(); }, 5000)) << dialog.form << " did not open";
  EXPECT_EQ(*unnamed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Menus, DialogAccessibilityTest,
    ::testing::Values(Dialog{"FormAssi", "menuDateiAssi", false}, Dialog{"FormInternet", "menuDateiInternet", false},
                      Dialog{"FormPrefs", "menuDateiPrefs", false}, Dialog{"FormRef", "menuDateiRef", false},
                      Dialog{"FormFavorit", "menuEditFavorit", true}, Dialog{"FormSiehe", "menuEditSiehe", true},
                      Dialog{"FormUnit", "menuViewUnits", false}, Dialog{"FormInfo", "menuHelpAbout", false},
                      Dialog{"FormHelp", "menuHelpIndex", false}),
    [](const ::testing::TestParamInfo<Dialog>& shown) { return std::string(shown.param.form); });

// The windows no menu opens: the splash, the quick search a typed letter
// brings, the request for another disc, and the companion's window.
TEST_F(AccessibilityTest, WindowsOpenedOutsideTheMenusNameTheirControls) {
  testsupport::TempFolder data{"data"};
  companion::WriteTdhFile(data.slash() + companion::kTdhFile,
                          std::vector<companion::TdhEntry>(companion::kTdhRecordCount));
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  common::SaveSetting(settings, companion::kInstallPathSetting, data.path().string());
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"FormSplash", [] { return std::make_unique<app::FormSplash>(); }},
      {"FormQuick", [] { return std::make_unique<app::FormQuick>("p", [](const QString&) { return false; }); }},
      {"FormCD", [] { return std::make_unique<app::FormCD>(2, [] { return false; }); }},
      {"FormTDH",
       [&] {
         return std::make_unique<companion::FormTDH>(
             settings, registry,
             companion::TdhOptions{{1998, 5, 14}, std::nullopt, 0, QString::fromStdString(data.path()), "/opt/tdh",
                                   [](const QUrl&) { return true; }});
       }},
  };
  for (const auto& [name, make] : windows) {
    auto window = make();
    window->show();
    Settle();
    EXPECT_EQ(Unnamed(*window), "") << name;
  }
}

// A favourite's properties, opened as a reader does from the favourites page
// of the search tool.
TEST(FavouriteAccessibilityTest, ThePropertiesOfAFavouriteNameTheirControls) {
  constexpr int kFavouritesTab = 5;
  testsupport::TempFolder shell{"shell"};
  testsupport::WriteFile(shell.path() / "Savoria" / "Paris.dbl", common::FavouriteBytes({kParis, 1, "La Seine."}));
  Reader reader;
  reader.SetFavorites(shell.path().string());
  ASSERT_TRUE(reader.Start(QSize(1000, 860)));
  reader.Window().OpenSearchTool();
  QMetaObject::invokeMethod(reader.Window().findChild<QObject*>("TabPanel"), "TabClicked",
                            Q_ARG(int, kFavouritesTab - 1));
  Settle();
  auto* list = reader.Window().findChild<QListWidget*>("favList");
  ASSERT_EQ(list->count(), 1);
  list->setCurrentRow(0);

  std::optional<std::string> unnamed;
  testsupport::WhenModalOpens([&](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), "FormProps");
    unnamed = Unnamed(*dialog);
    dialog->close();
  });
  QTest::mouseClick(reader.Window().findChild<QWidget*>("favProps"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return unnamed.has_value(); }, 5000)) << "the properties did not open";
  EXPECT_EQ(*unnamed, "");
}

}  // namespace
}  // namespace e2e
