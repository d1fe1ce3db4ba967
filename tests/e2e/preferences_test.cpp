// The preferences in the running viewer: each change acts before the dialog
// closes, and the start page and the cleared history survive a restart.
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "app/startupchoices.h"
#include "common/numbers.h"
#include "app/viewersettings.h"
#include "e2e/reader.h"
#include "support/modal.h"

namespace e2e {
namespace {

// The article that typing "Paris" must open, and the last ident saved for the restart.
constexpr std::int32_t kParis = 4004;

void MoveToLeftEdge(Reader& reader) {
  QWidget* central = reader.Window().centralWidget();
  // A synthetic move two pixels from the central widget's left edge, with its global position
  // mapped, to see whether the edge opens the search tool.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 200), central->mapToGlobal(QPointF(2, 200)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(central, &move);
  Settle();
}

TEST(Preferences, ChangesActAtOnceAndTheStartPageAndEmptyHistorySurviveARestart) {
  // Outlives the first reader, carrying its saved settings into the second.
  platform::MemorySettingsStore saved;
  {
    Reader reader;
    ASSERT_TRUE(reader.Start(QSize(1000, 860)));
    reader.OpenByTypeAhead("Paris");
    ASSERT_EQ(reader.CurrentIdent(), kParis);
    ASSERT_FALSE(reader.App().settings().History.empty());
    // Registered before the menu opens the dialog: picks start page 3, clears the history, toggles
    // automatic opening and confirms with OK.
    testsupport::WhenModalOpens([](QWidget* prefs) {
      prefs->findChild<QComboBox*>("StartPage")->setCurrentIndex(3);  // "Dernière page consultée"
      prefs->findChild<QPushButton*>("ClearHist")->click();
      prefs->findChild<QCheckBox*>("autoOpen")->click();
      prefs->findChild<QPushButton*>("propOK")->click();
    });
    reader.ChooseMenu("menuDateiPrefs");
    EXPECT_TRUE(reader.App().settings().History.empty());
    EXPECT_EQ(reader.Window().findChild<QTreeWidget*>("HistList")->topLevelItemCount(), 0);
    MoveToLeftEdge(reader);
    EXPECT_FALSE(reader.Window().IsSearchToolOpen()) << "the edge no longer opens the search tool";
    // Saves with Paris as the last ident; the history count is then written as " 0", leading space
    // included.
    EXPECT_TRUE(app::SaveSettings(saved, reader.App().settings(), kParis));
    EXPECT_EQ(saved.Read("Varelo99", "Main", "VerlCount"), " 0");
  }
  Reader again;
  // Only these four keys are carried into the new reader's settings before it starts.
  for (const char* name : {"StartUpMode", "VerlCount", "AutoExpand", "LastIdent"})
    again.Settings().Write("Varelo99", "Main", name, saved.Read("Varelo99", "Main", name));
  ASSERT_TRUE(again.Start(QSize(1000, 860)));
  // The start page the viewer opens without "-nostart", from what it read back.
  EXPECT_EQ(app::StartPageIdent(again.App().settings().StartUpMode,
                                static_cast<std::int32_t>(common::ReadNumber(again.Settings().Read("Varelo99", "Main",
                                                                                                   "LastIdent")))),
            kParis);
  // The cleared history and the setting that stops the left edge opening the search tool must both
  // survive the restart.
  EXPECT_TRUE(again.App().settings().History.empty());
  MoveToLeftEdge(again);
  EXPECT_FALSE(again.Window().IsSearchToolOpen());
}

}  // namespace
}  // namespace e2e
