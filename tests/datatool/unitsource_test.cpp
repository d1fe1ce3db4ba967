// The conversion table's source: record numbering and the faults refused.
#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "datatool/unitsource.h"

namespace datatool {
namespace {

TEST(UnitSource, CategoriesPointAtTheirFirstUnit) {
  // Records begin with one per category, holding its name and the one-based number of its first
  // unit's record, and a "*" record ends that list. Each category's units follow, every block
  // closed by "*". The first unit sits at index 3, so Longueur points at 4; the livre unit sits at
  // index 6, giving Masse 7.
  const auto records = UnitRecords(ParseUnitSource("# t\n[Longueur]\nmètre | 1\ntoise | 1.949036\n[Masse]\n"
                                                   "livre (poids de marc) | 0.4895058\n",
                                                   "u.txt"));
  const std::vector<tools::UnitRecord> expected = {
      {"Longueur", 4}, {"Masse", 7}, {"*", 0}, {"m\xe8tre", 1}, {"toise", 1.949036}, {"*", 0},
      {"livre (poids de marc)", 0.4895058}, {"*", 0}};
  EXPECT_EQ(records, expected);
}

TEST(UnitSource, RefusesWhatTheConverterCannotUse) {
  // A unit needs a category above it, and each category needs a unit. The factor must be a
  // positive number written with a dot. A line needs both a name and a factor. The name "*" is
  // refused as empty, names are limited to 30 characters, and a repeated name is refused.
  const std::pair<const char*, const char*> cases[] = {
      {"mètre | 1\n", "avant la première catégorie"},
      {"[Longueur]\n[Masse]\ngramme | 1\n", "sans unité"},
      {"[Longueur]\n", "sans unité"},
      {"", "aucune catégorie"},
      {"[Longueur]\nmètre | 0\n", "facteur"},
      {"[Longueur]\nmètre | -1\n", "facteur"},
      {"[Longueur]\nmètre | un\n", "facteur"},
      {"[Longueur]\nmètre | 1,5\n", "facteur"},
      {"[Longueur]\nmètre\n", "nom | facteur"},
      {"[Longueur]\n* | 1\n", "nom vide"},
      {"[Longueur]\nune unité au nom bien trop long | 1\n", "30 caractères"},
      {"[Longueur]\nmètre | 1\nmètre | 2\n", "double"},
  };
  for (const auto& [source, message] : cases) {
    // A source that parses without throwing fails the case; the message only has to contain the
    // expected text.
    try {
      ParseUnitSource(source, "u.txt");
      ADD_FAILURE() << "accepted: " << source;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace datatool
