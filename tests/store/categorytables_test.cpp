/*
 * Checks the category tables filled by FillCategoryTables. Type, domain and subdomain names come
 * back as fixed-width cp1252 text with an overview ident. Codes outside the tables give blank
 * names or ident 0 instead of failing.
 */
#include "store/categorytables.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace store {
namespace {

// Drops the trailing space padding, then converts cp1252 to UTF-8 so expectations are plain
// literals; an all-blank name gives npos, and npos + 1 is 0, so it becomes empty.
std::string Trimmed(const std::string& name) {
  return common::Cp1252ToUtf8(name.substr(0, name.find_last_not_of(' ') + 1));
}

TEST(CategoryTables, NamesAndOverviewsAsListed) {
  CategoryTables t;
  FillCategoryTables(t);
  EXPECT_EQ(Trimmed(t.TypeName(13)), "Articles récapitulatifs");
  EXPECT_EQ(t.TypeName(4).size(), 30u);
  EXPECT_EQ(Trimmed(t.Domain(5).Name), "Politique et société");
  EXPECT_EQ(t.Domain(5).Ident, 0);
  EXPECT_EQ(t.Domain(9).Ident, 63871);
  EXPECT_EQ(Trimmed(t.SubDomain(4, 7).Name), "Ethnologie");
  EXPECT_EQ(t.SubDomain(4, 7).Ident, 65629);
  EXPECT_EQ(Trimmed(t.SubDomain(5, 9).Name), "Nutrition et gastronomie");
  EXPECT_EQ(t.SubDomain(5, 9).Ident, 0);
  EXPECT_EQ(Trimmed(t.SubDomain(3, 11).Name), "Médecine");
  // Entry 0 is "aucun" with the domain's overview, but "Divers" has none there.
  EXPECT_EQ(Trimmed(t.SubDomain(1, 0).Name), "aucun");
  EXPECT_EQ(t.SubDomain(1, 0).Ident, 63863);
  EXPECT_EQ(t.SubDomain(9, 0).Ident, 0);
  EXPECT_EQ(t.SubDomain(6, 5).Name, "");
}

TEST(CategoryTables, CodesOutsideTheTablesGiveBlankNames) {
  CategoryTables t;
  FillCategoryTables(t);
  EXPECT_EQ(t.TypeName(100), std::string(30, ' '));
  EXPECT_EQ(t.Domain(10).Ident, 0);
  EXPECT_EQ(t.SubDomain(1, 12).Ident, 0);
  EXPECT_EQ(t.SubDomain(-1, 0).Ident, 0);
}

}  // namespace
}  // namespace store
