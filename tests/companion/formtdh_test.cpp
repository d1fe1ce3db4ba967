// The companion's window with a day injected: what it shows, its tabs, the
// hand-over favourite and the Run value.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include "common/favouritefile.h"
#include "common/registry.h"
#include "common/runentry.h"
#include "common/settings.h"
#include "companion/companionsettings.h"
#include "companion/forms/formtdh.h"
#include "platform/memorysettings.h"
#include "support/tempfolder.h"

namespace companion {
namespace {

// Builds a fresh installation for each test: a day-in-history file with two entries for 14 July,
// one in field 0 and one in field 3 that carries document 1007. The install-path setting points at
// that folder, and settings and registry live in memory.
class FormTdhTest : public ::testing::Test {
 protected:
  FormTdhTest() {
    // Creates the Run key up front, so the form and the tests read and write the Run value under a
    // key that exists.
    registry.AddKey(std::string(common::kRunKey));
    std::vector<TdhEntry> records(kTdhRecordCount);
    // TdhRecordNumber counts from 1, hence the minus one to index the vector. The field-0 entry
    // has document 0, so no article can be opened from it.
    records[TdhRecordNumber(0, 7, 14) - 1] = {"Une image de la f\xeate.", 1880, 0};
    records[TdhRecordNumber(3, 7, 14) - 1] = {"Prise de la Bastille.", 1789, 1007};
    WriteTdhFile(data.slash() + kTdhFile, records);
    common::SaveSetting(settings, kInstallPathSetting, data.path().string());
  }

  // The options carry the day to show, the hand-over folder for the favourite, and the path
  // expected as the Run value. They also carry an opener that records each URL and reports success
  // instead of launching anything.
  std::unique_ptr<FormTDH> Open(CalendarDate today) {
    return std::make_unique<FormTDH>(settings, registry,
                                     TdhOptions{today, std::nullopt, 0, QString::fromStdString(handOver.path()),
                                                "/opt/savoria/tdh",
                                                [this](const QUrl& url) {
                                                  opened.push_back(url);
                                                  return true;
                                                }});
  }

  static QString Text(QWidget& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }

  // data holds the installation; handOver receives the favourite file that the article button
  // writes.
  testsupport::TempFolder data{"data"}, handOver{"runtime"};
  platform::MemorySettingsStore settings;
  platform::MemoryRegistry registry;
  // Every URL the form asked to open, in order.
  std::vector<QUrl> opened;
};

TEST_F(FormTdhTest, StoredTabFourStartsOnImagesAndClosingStoresTheTabShown) {
  // Every stored value, whether valid or not, opens on index 0. After switching to index 3 and
  // closing, the setting reads " 4", so each close rewrites it whatever was read.
  for (const char* stored : {" 4", "", "0", "abc", " 1"}) {
    common::SaveSetting(settings, kTdhTabSetting, stored);
    auto form = Open({1998, 7, 14});
    EXPECT_EQ(form->findChild<QTabBar*>("TabPanel")->currentIndex(), 0) << stored;
    EXPECT_EQ(Text(*form, "logo"), "Ephéméride du 14 juillet 1998");
    // 1998 minus 1880 gives the 118 years; the entry follows two CRLF pairs.
    EXPECT_TRUE(Text(*form, "Schlag").endsWith("il y a 118 ans aujourd'hui :\r\n\r\nUne image de la fête."));
    EXPECT_FALSE(form->findChild<QPushButton*>("Nachschlag")->isEnabled()) << "document 0";
    form->findChild<QTabBar*>("TabPanel")->setCurrentIndex(3);
    // Closing through this button is what stores the tab, checked after each pass.
    form->findChild<QPushButton*>("CloseIT")->click();
    EXPECT_EQ(common::GetSetting(settings, kTdhTabSetting), " 4");
  }
}

TEST_F(FormTdhTest, ArticleButtonWritesTheSeventeenByteFavouriteAndOpensIt) {
  // The stored " 3" opens on a tab with no entry for the day, so the button starts disabled.
  common::SaveSetting(settings, kTdhTabSetting, " 3");
  auto form = Open({1998, 7, 14});
  auto* tabs = form->findChild<QTabBar*>("TabPanel");
  auto* article = form->findChild<QPushButton*>("Nachschlag");
  EXPECT_TRUE(Text(*form, "Schlag").startsWith("Aucun événement"));
  EXPECT_FALSE(article->isEnabled());
  tabs->setCurrentIndex(3);
  EXPECT_TRUE(Text(*form, "Schlag").contains("Prise de la Bastille."));
  ASSERT_TRUE(article->isEnabled());
  article->click();
  ASSERT_EQ(opened.size(), 1u);
  // The favourite always gets the fixed name tdh.dbl inside the hand-over folder.
  const auto file = handOver.path() / "tdh.dbl";
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), file.string());
  // The file is exactly the favourite header, so no notes follow it.
  EXPECT_EQ(testsupport::ReadFile(file).size(), common::kFavouriteHeaderSize);
  const auto favourite = common::ReadFavouriteFile(file);
  // The favourite carries the record's document number with type 1.
  EXPECT_EQ(favourite.Ident, 1007);
  EXPECT_EQ(favourite.DocType, 1);
}

TEST_F(FormTdhTest, RunValueIsRewrittenWithOurPathAndLeftEmptyWhenUnchecked) {
  // A Run value pointing elsewhere still counts as on: the box opens checked and the value is
  // rewritten with the path from the options.
  common::WriteRunEntry(registry, "/usr/old/tdh");
  auto form = Open({1998, 10, 1});
  auto* box = form->findChild<QCheckBox*>("StartTDH");
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(common::ReadRunEntry(registry), "/opt/savoria/tdh");
  box->click();
  // Unchecking empties the value but keeps it under the key.
  EXPECT_TRUE(registry.Query(common::kRunKey, common::kRunValueName).has_value());
  EXPECT_EQ(common::ReadRunEntry(registry), "");
  // The first of the month is written "1er".
  EXPECT_EQ(Text(*form, "logo"), "Ephéméride du 1er octobre 1998");

  // With the value empty the next start leaves the box unchecked.
  auto again = Open({1998, 10, 1});
  EXPECT_FALSE(again->findChild<QCheckBox*>("StartTDH")->isChecked());
}

// With no install path, or a path without the day file, the text label tells the user what to do.
// For a missing file it names the install path followed by the file name.
TEST_F(FormTdhTest, MissingInstallationOrFileSaysWhatToDo) {
  const struct {
    const char* installPath;
    const char* says;
  } cases[] = {{"", "Installez l'encyclopédie"}, {"/nonexistent/savoria", "/nonexistent/savoria/varelo99.tdh"}};
  for (const auto& c : cases) {
    common::SaveSetting(settings, kInstallPathSetting, c.installPath);
    auto form = Open({1998, 7, 14});
    // The case strings are UTF-8, hence fromUtf8; the label text is printed when the check fails.
    EXPECT_TRUE(Text(*form, "Schlag").contains(QString::fromUtf8(c.says))) << Text(*form, "Schlag").toStdString();
    EXPECT_FALSE(form->findChild<QPushButton*>("Nachschlag")->isEnabled());
  }
}

}  // namespace
}  // namespace companion
