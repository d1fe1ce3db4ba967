/*
 * Parses the timeline source into pages of cards, gives each card its rectangle, and flattens the
 * pages into the store's fixed-size record list. ParseTimelineSource opens a page at each "[n]"
 * line, whose number must count up from 0, and appends event cards to the latest page. Once the
 * page count is checked, it places each page's cards with PlaceCards. TimelineRecords spaces the
 * pages kEventsPerPage records apart, and CheckTimelineRecords checks every non-empty record
 * against the known idents and the page bounds.
 */
#include "datatool/timelinesource.h"

#include <fstream>
#include <sstream>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

// These match the 610 × 350 page pictures drawn in timelinepictures.cpp.
constexpr int kPageWidth = 610;
constexpr int kPageHeight = 350;
constexpr int kCardWidth = 112;
constexpr int kCardHeight = 66;
// Upper cards span y 78 to 144 and lower cards y 222 to 288.
constexpr int kUpperRow = 78;   // cards alternate above and below the axis
constexpr int kLowerRow = 222;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(TrimBlanks(field));
  return fields;
}

std::string Cp1252Field(const std::string& utf8, const std::filesystem::path& file, int line) {
  const auto text = common::Utf8ToCp1252(utf8);
  // One check rejects both a field that cannot be converted and a field that converts to nothing.
  if (!text || text->empty()) FailAt(file, line, "champ vide ou hors du jeu de caractères 1252");
  return *text;
}

// Card k of n, spread evenly along the page.
void PlaceCards(std::vector<TimelineCard>& cards) {
  const int n = static_cast<int>(cards.size());
  for (int k = 0; k < n; ++k) {
    store::TimelineEvent& e = cards[static_cast<std::size_t>(k)].event;
    // Integer arithmetic. With five cards the centres fall at 61, 183, 305, 427 and 549, 122 px
    // apart, so the 112 px cards never overlap; the outer edges are 5 and 605. A single card is
    // centred at 305, and with no cards the loop does nothing.
    const int centre = kPageWidth * (2 * k + 1) / (2 * n);
    e.Left = static_cast<std::int16_t>(centre - kCardWidth / 2);
    e.Right = static_cast<std::int16_t>(e.Left + kCardWidth);
    // Even cards go in the upper row and odd cards in the lower row.
    e.Top = static_cast<std::int16_t>(k % 2 == 0 ? kUpperRow : kLowerRow);
    e.Bottom = static_cast<std::int16_t>(e.Top + kCardHeight);
  }
}

TimelineSourcePage ParsePageLine(const std::string& line, int expected, const std::filesystem::path& file, int n) {
  const auto close = line.find(']');
  // The page number is the text between '[' and ']', and it must equal the number of pages read so
  // far, so pages run 0, 1, 2… in order.
  if (close == std::string::npos || common::ReadNumber(line.substr(1, close - 1)) != expected)
    FailAt(file, n, "page attendue : [" + std::to_string(expected) + "]");
  const auto fields = Fields(line.substr(close + 1));
  if (fields.size() != 2) FailAt(file, n, "attendu : [page] titre | période");
  // The card list starts empty; the event lines that follow fill it.
  return {Cp1252Field(fields[0], file, n), Cp1252Field(fields[1], file, n), {}};
}

TimelineCard ParseEventLine(const std::string& line, const std::filesystem::path& file, int n) {
  const auto fields = Fields(line);
  if (fields.size() != 3) FailAt(file, n, "attendu : date | document | légende");
  const auto ident = common::ReadNumberInRange(fields[1], 1, INT32_MAX, 0);
  // The ident must be non-zero and its field made of digits only.
  if (ident == 0 || fields[1].find_first_not_of("0123456789") != std::string::npos)
    FailAt(file, n, "numéro de document invalide : " + fields[1]);
  std::string caption = Cp1252Field(fields[2], file, n);
  // The length is checked after conversion, so it counts cp1252 characters.
  if (caption.size() > store::kTimelineCaptionWidth) FailAt(file, n, "légende de plus de 30 caractères");
  store::TimelineEvent event;
  event.Caption = std::move(caption);
  event.Ident = static_cast<std::int32_t>(ident);
  return {Cp1252Field(fields[0], file, n), std::move(event)};
}

}  // namespace

std::vector<TimelineSourcePage> ParseTimelineSource(const std::string& text, const std::filesystem::path& file) {
  std::vector<TimelineSourcePage> pages;
  std::istringstream in(text);
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    const std::string line = TrimBlanks(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      pages.push_back(ParsePageLine(line, static_cast<int>(pages.size()), file, n));
      continue;
    }
    if (pages.empty()) FailAt(file, n, "événement avant la première page");
    auto& cards = pages.back().cards;
    // A page may hold at most kTimelineCardsPerPage events; the next one fails on its own line.
    if (static_cast<int>(cards.size()) == kTimelineCardsPerPage)
      FailAt(file, n, "plus de " + std::to_string(kTimelineCardsPerPage) + " événements sur la page");
    cards.push_back(ParseEventLine(line, file, n));
  }
  // The page count is checked only at the end, so the error names the last line read.
  if (pages.size() != store::kTimelinePages)
    FailAt(file, n, "la frise doit avoir " + std::to_string(store::kTimelinePages) + " pages");
  // Placement waits until parsing is done, when each page's final card count is known.
  for (auto& page : pages) PlaceCards(page.cards);
  return pages;
}

std::vector<TimelineSourcePage> ReadTimelineSource(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": fichier illisible");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseTimelineSource(text.str(), file);
}

std::vector<store::TimelineEvent> TimelineRecords(const std::vector<TimelineSourcePage>& pages) {
  // Card k of page p lands at p × kEventsPerPage + k. With 50 per page, page 2 card 1 goes to
  // index 101. The slots in between stay default, which CheckTimelineRecords treats as empty.
  std::vector<store::TimelineEvent> records(pages.size() * store::kEventsPerPage);
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (std::size_t k = 0; k < pages[p].cards.size(); ++k)
      records[p * store::kEventsPerPage + k] = pages[p].cards[k].event;
  return records;
}

void CheckTimelineRecords(const std::vector<store::TimelineEvent>& records, const std::set<std::int32_t>& idents) {
  for (std::size_t r = 0; r < records.size(); ++r) {
    const store::TimelineEvent& e = records[r];
    // A record equal to a default-constructed event counts as unused and is skipped.
    if (e == store::TimelineEvent{}) continue;
    // Messages number records from 1.
    const std::string where = "frise, enregistrement " + std::to_string(r + 1) + ": ";
    if (!idents.count(e.Ident)) throw SourceError(where + "document " + std::to_string(e.Ident) + " absent");
    // The rectangle must lie within 610 × 350 and have positive width and height. PlaceCards'
    // output, from 5 to 605 wide, meets this.
    if (e.Left < 0 || e.Top < 0 || e.Right > kPageWidth || e.Bottom > kPageHeight || e.Left >= e.Right ||
        e.Top >= e.Bottom)
      throw SourceError(where + "rectangle hors de la page");
  }
}

}  // namespace datatool
