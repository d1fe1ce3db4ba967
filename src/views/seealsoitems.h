#pragma once
// What the see-also window lists for a document: the overviews of its domain
// and sub-domain, its background article and, for articles, the entries of
// the see-also block and the web addresses in the order the layout met them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hypertext/sieheentry.h"
#include "store/categorytables.h"
#include "store/documentrecord.h"

namespace views {

inline constexpr int kWebIcon = 16;

struct SeeAlsoItem {
  std::string key;          // "b", "u", "c", or "a" and the entry's number after a blank
  std::string text;         // cp1252
  int icon = 0;             // a document type, or kWebIcon
  std::int32_t ident = 0;   // the document shown; 0 for a web address
  std::string address;      // the web address of a web entry
};

// Title and type of a document; nothing when it cannot be read.
struct DocumentSummary {
  std::string title;
  std::uint8_t docType = 0;
};
using SummaryReader = std::function<std::optional<DocumentSummary>(std::int32_t ident)>;

// `entries` are the see-also entries of the text laid out for `current`.
// A document named by the tables that cannot be read is left out: it could
// not be opened either.
std::vector<SeeAlsoItem> SeeAlsoItems(const store::DocumentRecord& current, const store::CategoryTables& categories,
                                      const std::vector<hypertext::SieheEntry>& entries, const SummaryReader& read);

}  // namespace views
