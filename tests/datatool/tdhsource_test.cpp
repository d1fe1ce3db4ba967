// The day-in-history sources: what the compiler accepts, where it puts each
// event, and the faults it refuses.
#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "datatool/tdhsource.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

// The file name picks the field: histoire.txt events land in field 3 and images.txt events in
// field 0. Lines starting with "#" are skipped. The set lists the documents that exist, and each
// event's document must be in it; the document 0 passes without being listed.
TEST(TdhSource, EventsLandInTheirFieldAndDayTheRestStaysBlank) {
  testsupport::TempFolder folder;
  testsupport::WriteFile(folder.path() / "histoire.txt",
                         "# essai\n07-14 | 1789 | Prise de la Bastille. | 1007\n02-29 | 1504 | Éclipse. | 0\n");
  testsupport::WriteFile(folder.path() / "images.txt", "12-31 | 1999 | Dernier jour. | 0\n");
  const auto records = CompileTdhSources(folder.path(), {1007});
  // The result is always the full table, filled or blank.
  ASSERT_EQ(records.size(), static_cast<std::size_t>(companion::kTdhRecordCount));
  // TdhRecordNumber is one-based, hence the minus one. Each field has a slot for every day,
  // including 29 February.
  const auto at = [&](int field, int month, int day) {
    return records[static_cast<std::size_t>(companion::TdhRecordNumber(field, month, day) - 1)];
  };
  EXPECT_EQ(at(3, 7, 14), (companion::TdhEntry{"Prise de la Bastille.", 1789, 1007}));
  EXPECT_EQ(at(3, 2, 29), (companion::TdhEntry{"\xc9" "clipse.", 1504, 0}));
  EXPECT_EQ(at(0, 12, 31).Year, 1999);
  // A day without an event in a field stays a default-constructed entry.
  EXPECT_EQ(at(1, 7, 14), companion::TdhEntry{});
  EXPECT_THROW(CompileTdhSources(folder.path(), {}), SourceError);  // 1007 is no document
}

TEST(TdhSource, NoSourcesGiveAFileOfBlankRecords) {
  testsupport::TempFolder folder;
  // A missing folder is not a fault: the table still comes back whole and all blank.
  const auto records = CompileTdhSources(folder.path() / "absent", {});
  ASSERT_EQ(records.size(), static_cast<std::size_t>(companion::kTdhRecordCount));
  for (const auto& r : records) EXPECT_EQ(r, companion::TdhEntry{});
}

// Months and days need two digits each, and the date must exist, taking February as 29 days: 02-29
// passes, while 02-30 and 04-31 fail. Years run from 1 to 1999. The text must be non-empty, in
// code page 1252 and at most 250 characters. The document must be a non-negative number. All four
// fields are needed, and a second event on the same day in one file is refused.
TEST(TdhSource, RefusesWhatTheFileCannotHold) {
  const std::string longText(251, 'a');
  const std::pair<std::string, const char*> cases[] = {
      {"02-30 | 1900 | Texte. | 0", "date invalide"},
      {"13-01 | 1900 | Texte. | 0", "date invalide"},
      {"00-10 | 1900 | Texte. | 0", "date invalide"},
      {"1-10 | 1900 | Texte. | 0", "date invalide"},
      {"04-31 | 1900 | Texte. | 0", "date invalide"},
      {"01-01 | 0 | Texte. | 0", "1 à 1999"},
      {"01-01 | 2000 | Texte. | 0", "1 à 1999"},
      {"01-01 | -44 | Texte. | 0", "1 à 1999"},
      {"01-01 | 1900 | " + longText + " | 0", "250 caractères"},
      {"01-01 | 1900 | Un texte en 漢字. | 0", "1252"},
      {"01-01 | 1900 |  | 0", "texte vide"},
      {"01-01 | 1900 | Texte. | -5", "document invalide"},
      {"01-01 | 1900 | Texte. | douze", "document invalide"},
      {"01-01 | 1900 | Texte.", "attendu"},
      {"01-01 | 1900 | Texte. | 0\n01-01 | 1901 | Autre. | 0", "deuxième événement"},
  };
  for (const auto& [source, message] : cases) {
    try {
      // The newline is added so that each case ends as a complete line.
      ParseTdhSource(source + "\n", "t.txt");
      ADD_FAILURE() << "accepted: " << source;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  // Exactly 250 characters of cp1252 fit, even when UTF-8 needs more bytes.
  EXPECT_EQ(ParseTdhSource("01-01 | 1900 | " + std::string(248, 'e') + "éé | 0\n", "t.txt")[0].entry.Text.size(), 250u);
}

}  // namespace
}  // namespace datatool
