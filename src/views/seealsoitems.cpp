/*
 * Builds the see-also list in a fixed order: domain overview "b", sub-domain overview "u",
 * background article "c", then, for articles only, the layout's entries numbered "a 1", "a 2" and
 * so on. Each of the first three documents is looked up through the summary reader and dropped
 * when its ident is 0 or the reader returns nothing.
 */
#include "views/seealsoitems.h"

#include "common/letters.h"

namespace views {
namespace {

void AddDocument(std::vector<SeeAlsoItem>& items, const char* key, std::int32_t ident, const SummaryReader& read) {
  if (ident == 0) return;
  const std::optional<DocumentSummary> summary = read(ident);
  if (!summary) return;
  // The icon is the document's type, and the title has its blanks trimmed.
  items.push_back({key, std::string(common::TrimBlanks(summary->title)), summary->docType, ident, {}});
}

}  // namespace

std::vector<SeeAlsoItem> SeeAlsoItems(const store::DocumentRecord& current, const store::CategoryTables& categories,
                                      const std::vector<hypertext::SieheEntry>& entries, const SummaryReader& read) {
  std::vector<SeeAlsoItem> items;
  if (current.Domain != 0) AddDocument(items, "b", categories.Domain(current.Domain).Ident, read);
  if (current.SubDomain != 0)
    AddDocument(items, "u", categories.SubDomain(current.Domain, current.SubDomain).Ident, read);
  AddDocument(items, "c", current.BackgroundIdent, read);
  if (current.DocType != store::kArticle) return items;
  for (std::size_t i = 1; i <= entries.size(); ++i) {
    const hypertext::SieheEntry& entry = entries[i - 1];
    const bool web = entry.kind == hypertext::kWebEntry;
    // A web entry gets the web icon, ident 0 and its label as address; any other entry uses its
    // kind as icon and its target as ident.
    items.push_back({"a " + std::to_string(i), entry.label, web ? kWebIcon : entry.kind, web ? 0 : entry.target,
                     web ? entry.label : std::string()});
  }
  return items;
}

}  // namespace views
