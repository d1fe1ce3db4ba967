// The timeline's source: pages in order, events placed as cards, and the
// faults the builder refuses.
#include <gtest/gtest.h>

#include "datatool/sourcedocument.h"
#include "datatool/timelinesource.h"

namespace datatool {
namespace {

// Builds a source with count page headers numbered from [0]. Only page 0 receives the given event
// lines, right under its header.
std::string Pages(int count, const std::string& firstEvents) {
  std::string text = "# essai\n";
  for (int p = 0; p < count; ++p) text += "[" + std::to_string(p) + "] Page | période\n" + (p == 0 ? firstEvents : "");
  return text;
}

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += line;
  return text;
}

// Each "date | document | caption" line under a page becomes a card, with its date kept as text
// and a position on the page.
TEST(TimelineSource, EventsBecomeCardsSpreadAlongTheirPage) {
  const auto pages = ParseTimelineSource(Pages(15, "1515 | 1005 | Marignan\n1516 | 1005 | Léonard en France\n"), "t.txt");
  ASSERT_EQ(pages.size(), 15u);
  ASSERT_EQ(pages[0].cards.size(), 2u);
  EXPECT_EQ(pages[0].cards[1].event.Caption, "L\xe9onard en France");
  EXPECT_EQ(pages[0].cards[0].date, "1515");
  const auto& a = pages[0].cards[0].event;
  const auto& b = pages[0].cards[1].event;
  EXPECT_LT(a.Right, b.Left);
  EXPECT_NE(a.Top, b.Top);  // above and below the axis in turn
  // The pages are flattened into 750 records. Page 0's two cards come first, in source order, and
  // the slot after them stays blank.
  const auto records = TimelineRecords(pages);
  ASSERT_EQ(records.size(), 750u);
  EXPECT_EQ(records[1], b);
  EXPECT_EQ(records[2], store::TimelineEvent{});
  // The check refuses a card whose document is not in the given list, and a card whose right edge,
  // here 611, lies outside the strip.
  CheckTimelineRecords(records, {1005});
  EXPECT_THROW(CheckTimelineRecords(records, {1006}), SourceError);
  auto outside = records;
  outside[0].Right = 611;
  EXPECT_THROW(CheckTimelineRecords(outside, {1005}), SourceError);
}

// The source must hold exactly 15 pages, starting with [0], and no event may come before the first
// page. Captions are limited to 30 characters. An event needs all three fields and a numeric
// document, and a page may hold at most 5 events: the sixth is refused.
TEST(TimelineSource, RefusesWhatTheStripCannotHold) {
  const std::pair<std::string, const char*> cases[] = {
      {Pages(14, ""), "15 pages"},
      {Pages(16, ""), "15 pages"},
      {"[1] Page | x\n" + Pages(15, ""), "[0]"},
      {"1515 | 1005 | Marignan\n" + Pages(15, ""), "avant la première page"},
      {Pages(15, "1515 | 1005 | Une légende bien trop longue pour la frise\n"), "30 caractères"},
      {Pages(15, "1515 | 10a5 | Marignan\n"), "numéro de document"},
      {Pages(15, "1515 | 1005\n"), "date | document | légende"},
      {Pages(15, Repeat("1515 | 1005 | Marignan\n", 6)), "plus de 5"},
  };
  for (const auto& [text, why] : cases) {
    try {
      ParseTimelineSource(text, "t.txt");
      ADD_FAILURE() << "accepted: " << why;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
      // rfind from position 0 is a starts-with test: every fault, even the page count, must begin
      // with the file name and a colon.
      EXPECT_EQ(std::string(e.what()).rfind("t.txt:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace datatool
