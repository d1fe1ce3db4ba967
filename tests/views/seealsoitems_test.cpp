// What the see-also window lists for a document, and in which order.
#include "views/seealsoitems.h"

#include <map>
#include <gtest/gtest.h>

namespace views {
namespace {

using hypertext::SieheEntry;

// kMissing is an ident that Read does not know.
constexpr std::int32_t kDomainOverview = 900;
constexpr std::int32_t kSubDomainOverview = 901;
constexpr std::int32_t kBackground = 902;
constexpr std::int32_t kMissing = 903;

// The sub-domain table is indexed by sub-domain first, then domain. Domain 2 has no overview, and
// sub-domain 6 of domain 1 points to an ident that cannot be read.
store::CategoryTables Tables() {
  store::CategoryTables tables;
  tables.Domains[1] = {"Histoire", kDomainOverview};
  tables.Domains[2] = {"Arts", 0};
  // Sub-domain 5 of domain 1 is the one the full article case uses.
  tables.SubDomains[5][1] = {"XVIIe", kSubDomainOverview};
  tables.SubDomains[6][1] = {"XVIIIe", kMissing};
  return tables;
}

// The store as the window reads it: titles blank-padded to 30 characters.
std::optional<DocumentSummary> Read(std::int32_t ident) {
  // Titles are padded to 30 characters, as the store holds them; the second value is the icon.
  static const std::map<std::int32_t, DocumentSummary> documents = {
      {kDomainOverview, {store::FixedWidth("Histoire", 30), 13}},
      {kSubDomainOverview, {store::FixedWidth("XVIIe siècle", 30), 1}},
      {kBackground, {store::FixedWidth("Vivre à la cour", 30), 11}}};
  const auto it = documents.find(ident);
  // An unknown ident reads as empty, which drops that item from the list.
  if (it == documents.end()) return std::nullopt;
  return it->second;
}

store::DocumentRecord Document(std::uint8_t type, std::uint8_t domain, std::uint8_t subDomain,
                               std::int32_t background) {
  store::DocumentRecord document;
  document.DocType = type;
  document.Domain = domain;
  document.SubDomain = subDomain;
  document.BackgroundIdent = background;
  return document;
}

// A block of two links, then a web address met in the running text.
const std::vector<SieheEntry> kEntries = {{1, "Molière", 2002}, {6, "Plan du château", 20009},
                                          {hypertext::kWebEntry, "https://www.example.org", 0}};

struct Case {
  const char* name;
  store::DocumentRecord document;
  std::vector<SieheEntry> entries;
  std::vector<std::string> keys;
};

TEST(SeeAlsoItems, ListsTheItemsThatExistInTheirOrder) {
  // Keys: "b" is the domain overview, "u" the sub-domain overview, "c" the background and "a N"
  // the Nth entry. Type 11 lists no entries, type 2 lists only its domain, and an unreadable
  // overview or background is left out.
  const Case cases[] = {
      {"article with everything", Document(1, 1, 5, kBackground), kEntries, {"b", "u", "c", "a 1", "a 2", "a 3"}},
      {"background article keeps its text's entries out", Document(11, 1, 5, kBackground), kEntries,
       {"b", "u", "c"}},
      {"picture lists no entries", Document(2, 1, 0, 0), kEntries, {"b"}},
      {"nothing at all", Document(1, 0, 0, 0), {}, {}},
      {"domain without overview", Document(1, 2, 0, 0), {}, {}},
      // Sub-domains are numbered inside their domain: without one there is none.
      {"sub-domain without domain", Document(1, 0, 5, 0), {}, {}},
      {"overview that cannot be read", Document(1, 1, 6, 0), {}, {"b"}},
      {"background that cannot be read", Document(1, 0, 0, kMissing), {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    // Read is passed in as the reader for document summaries.
    for (const SeeAlsoItem& item : SeeAlsoItems(c.document, Tables(), c.entries, Read)) keys.push_back(item.key);
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

TEST(SeeAlsoItems, ItemsCarryTrimmedTitlesIconsAndTargets) {
  const std::vector<SeeAlsoItem> items = SeeAlsoItems(Document(1, 1, 5, kBackground), Tables(), kEntries, Read);
  ASSERT_EQ(items.size(), 6u);
  // The title comes back without its padding, and the icon is the one in the summary.
  EXPECT_EQ(items[0].text, "Histoire");
  EXPECT_EQ(items[0].icon, 13);
  EXPECT_EQ(items[0].ident, kDomainOverview);
  EXPECT_EQ(items[1].text, "XVIIe siècle");
  EXPECT_EQ(items[2].text, "Vivre à la cour");
  EXPECT_EQ(items[2].icon, 11);
  EXPECT_EQ(items[2].ident, kBackground);
  EXPECT_EQ(items[3].text, "Molière");
  EXPECT_EQ(items[3].icon, 1);
  EXPECT_EQ(items[3].ident, 2002);
  EXPECT_EQ(items[4].icon, 6);
  // A web entry opens its address, never a document.
  EXPECT_EQ(items[5].text, "https://www.example.org");
  // A web entry gets the fixed web icon, ident 0 and its text as the address.
  EXPECT_EQ(items[5].icon, kWebIcon);
  EXPECT_EQ(items[5].ident, 0);
  EXPECT_EQ(items[5].address, "https://www.example.org");
}

}  // namespace
}  // namespace views
