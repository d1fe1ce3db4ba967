// The preferences: the start page's positions, the Run value and the
// autostart entry, the history and the help topics.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <gtest/gtest.h>

#include "common/registry.h"
#include "common/runentry.h"
#include "platform/memorysettings.h"
#include "platform/qt/iniregistry.h"
#include "tools/forms/formprefs.h"

namespace tools {
namespace {

// Records what each hook of the form receives, so a test can check which changes the form reported
// and how many times it reported them.
struct Changes {
  int mode = -1;
  int autoExpandCalls = 0;
  bool autoExpand = true;
  int cleared = 0;
  std::vector<int> topics;

  // Builds the hooks in the order PrefsHooks takes them: the start mode and auto-expand state the
  // form opens with, then callbacks for a new mode, a new auto-expand state, a cleared history and
  // a help topic. Each callback captures this, so the Changes object must outlive the form.
  PrefsHooks Hooks(int startMode, bool expand) {
    return {startMode,
            expand,
            [this](int m) { mode = m; },
            [this](bool on) {
              ++autoExpandCalls;
              autoExpand = on;
            },
            [this] { ++cleared; },
            [this](int topic) { topics.push_back(topic); }};
  }
};

// The result is dereferenced without a check, so a widget name the form lacks crashes the test
// instead of failing it.
template <typename W>
W& Find(QWidget& form, const char* name) {
  return *form.findChild<W*>(name);
}

// The Run key exists but holds no value, so StartTDH opens unchecked and the last check proves
// that opening the form writes nothing there. Start mode 3 selects the last of the four pages.
TEST(FormPrefs, StartPagesInTheirOrderAndEveryChangeAtOnce) {
  platform::MemoryRegistry registry;
  registry.AddKey(std::string(common::kRunKey));
  Changes changes;
  FormPrefs form(registry, "/opt/savoria/tdh", changes.Hooks(3, true));
  auto& pages = Find<QComboBox>(form, "StartPage");
  ASSERT_EQ(pages.count(), 4);
  EXPECT_EQ(pages.itemText(0), "Bienvenue");
  EXPECT_EQ(pages.itemText(1), "Découvrir");
  EXPECT_EQ(pages.itemText(2), "Itinéraires thématiques");
  EXPECT_EQ(pages.itemText(3), "Dernière page consultée");
  EXPECT_EQ(pages.currentIndex(), 3);
  // Changing the index calls the mode hook at once, with no confirming step between the change and
  // the hook.
  pages.setCurrentIndex(2);
  EXPECT_EQ(changes.mode, 2);
  EXPECT_TRUE(Find<QCheckBox>(form, "autoOpen").isChecked());
  Find<QCheckBox>(form, "autoOpen").click();
  EXPECT_FALSE(changes.autoExpand);
  Find<QPushButton>(form, "ClearHist").click();
  EXPECT_EQ(changes.cleared, 1);
  EXPECT_FALSE(Find<QCheckBox>(form, "StartTDH").isChecked());
  EXPECT_EQ(common::ReadRunEntry(registry), "") << "an unset Run value stays unset";
}

// form.show() is needed because isVisible is false for every widget of a hidden window. Each tab's
// help click appends its topic, so the topics arrive in tab order.
TEST(FormPrefs, EachTabShowsItsPanelsAndAsksForItsHelpTopic) {
  platform::MemoryRegistry registry;
  Changes changes;
  FormPrefs form(registry, "/opt/savoria/tdh", changes.Hooks(0, true));
  form.show();
  auto& tabs = Find<QTabBar>(form, "TabStrip");
  const std::vector<std::vector<const char*>> shown = {{"panelStart", "panelTDH"}, {"panelVerlauf"}, {"panelSuch"}};
  for (int tab = 0; tab < 3; ++tab) {
    tabs.setCurrentIndex(tab);
    for (const char* panel : {"panelStart", "panelTDH", "panelVerlauf", "panelSuch"}) {
      const bool expected = std::find(shown[tab].begin(), shown[tab].end(), std::string_view(panel)) != shown[tab].end();
      EXPECT_EQ(Find<QWidget>(form, panel).isVisible(), expected) << tab << ' ' << panel;
    }
    Find<QPushButton>(form, "btnHelp").click();
  }
  EXPECT_EQ(changes.topics, (std::vector<int>{601, 602, 603}));
}

TEST(FormPrefs, TheBoxWritesTheRunValueAndTheAutostartEntryTogether) {
  // The test's own XDG_CONFIG_HOME: the real session is never touched.
  const QString autostart =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/tdh.desktop";
  // Removes any entry left by an earlier run, so the exists check below depends on this test
  // alone.
  QFile::remove(autostart);
  // Uses the settings-backed registry rather than the in-memory one, so the value written by the
  // first form is still there when the second form opens.
  platform::qt::IniRegistry registry;
  Changes changes;
  {
    FormPrefs form(registry, "/opt/savoria/tdh", changes.Hooks(0, true));
    Find<QCheckBox>(form, "StartTDH").click();
    EXPECT_EQ(common::ReadRunEntry(registry), "/opt/savoria/tdh");
    ASSERT_TRUE(QFile::exists(autostart));
    QFile entry(autostart);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("Exec=\"/opt/savoria/tdh\""));
  }
  {
    // A set value is written again, with this installation's path, on opening.
    FormPrefs form(registry, "/usr/bin/tdh", changes.Hooks(0, true));
    EXPECT_TRUE(Find<QCheckBox>(form, "StartTDH").isChecked());
    EXPECT_EQ(common::ReadRunEntry(registry), "/usr/bin/tdh");
    // Unchecking deletes the autostart file but leaves the Run value in place with empty contents,
    // which ReadRunEntry reports as "".
    Find<QCheckBox>(form, "StartTDH").click();
    EXPECT_FALSE(QFile::exists(autostart));
    EXPECT_TRUE(registry.Query(common::kRunKey, common::kRunValueName).has_value()) << "left present and empty";
    EXPECT_EQ(common::ReadRunEntry(registry), "");
  }
}

}  // namespace
}  // namespace tools
