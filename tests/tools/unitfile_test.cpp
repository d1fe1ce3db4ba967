// The conversion table: records, lists ended by "*", and what a damaged
// table gives.
#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "tools/unitfile.h"

namespace tools {
namespace {

std::vector<UnitRecord> Table() {
  return {{"Longueur", 4}, {"Masse", 7}, {"*", 0}, {"m\xe8tre", 1}, {"kilom\xe8tre", 1000}, {"*", 0}, {"gramme", 0.001}, {"*", 0}};
}

TEST(UnitFile, RecordLayoutRoundTrips) {
  const UnitRecord record{"toise", 1.949036};
  const std::string bytes = EncodeUnitRecord(record);
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes.substr(0, 6), "toise ");
  const UnitRecord back = DecodeUnitRecord(bytes);
  EXPECT_EQ(back.Value, 1.949036);
  EXPECT_EQ(back.Name.size(), 30u);
  EXPECT_EQ(DecodeUnitRecord(bytes.substr(0, 39)), UnitRecord{});
}

TEST(UnitFile, CategoriesAndUnitsStopAtTheirStar) {
  testsupport::TempFolder folder;
  WriteUnitFile(folder.slash() + kUnitFile, Table());
  UnitFile file(folder.slash() + kUnitFile);
  const auto categories = file.Categories();
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[1].Name, "Masse");
  const auto lengths = file.Units(categories[0].FirstUnit);
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_EQ(lengths[1].Name, "kilom\xe8tre");
  EXPECT_EQ(lengths[1].Factor, 1000);
  EXPECT_EQ(file.Units(categories[1].FirstUnit).size(), 1u);
}

TEST(UnitFile, ListsWithoutTheirStarEndWithTheFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.slash() + kUnitFile;
  auto records = Table();
  records.pop_back();  // the masses lose their "*"
  records[1].Value = 1e9;  // and then their first unit: no units at all
  WriteUnitFile(path, records);
  UnitFile file(path);
  const auto categories = file.Categories();
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[1].FirstUnit, 0);
  EXPECT_TRUE(file.Units(categories[1].FirstUnit).empty());
  EXPECT_EQ(file.Units(7).size(), 1u);

  // Only categories, no "*": the list is the whole file; a half record is not read.
  testsupport::WriteFile(path, EncodeUnitRecord({"Longueur", 2}) + EncodeUnitRecord({"Masse", 2}).substr(0, 20));
  UnitFile cut(path);
  EXPECT_EQ(cut.Categories().size(), 1u);
  EXPECT_THROW(UnitFile(folder.slash() + "absent.eur"), UnitFileError);
}

}  // namespace
}  // namespace tools
