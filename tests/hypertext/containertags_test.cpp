/*
 * Tests ReadContainerTags, which picks the <HEAD:number@label> tags out of a text and returns
 * their kind, number and label, skipping the text between them. Heads match in any case, and the
 * kinds seen here are ART 1, BMP 2, WAV 3, AVI 4 and CNT 13.
 */
#include "hypertext/containertags.h"

#include <gtest/gtest.h>

namespace hypertext {
namespace {

TEST(ContainerTags, ListsTheLinkTagsAndNothingBetween) {
  const auto items = ReadContainerTags(
      "Voici <art:4711@Paris> puis du texte <BMP: 12@Carte de France>\r\n<Cnt:7@Sommaire> fin");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, 1);
  EXPECT_EQ(items[0].number, 4711);
  EXPECT_EQ(items[0].label, "Paris");
  EXPECT_EQ(items[1].kind, 2);
  EXPECT_EQ(items[1].number, 12);
  EXPECT_EQ(items[2].kind, 13);
  EXPECT_EQ(items[2].label, "Sommaire");
}

// A tag with no '@' or no closing '>' yields nothing. An unknown head, or no head at all, takes
// the kind of the tag before, starting at 0. Numbers clamp at the 32-bit maximum, the label runs
// up to '>' and keeps later '@' signs, and a stray '>' is ignored.
TEST(ContainerTags, OddTagsFollowTheirRules) {
  const struct { const char* body; std::size_t count; int kind; std::int32_t number; const char* label; } cases[] = {
      {"<WAV:3@Son><XYZ:9@Suite>", 2, 3, 9, "Suite"},  // an unknown head keeps the kind before it
      {"<XYZ:9@Premier>", 1, 0, 9, "Premier"},
      {"<ART:12>", 0, 0, 0, ""},                        // no "@": no document named
      {"<ART:@Vide>", 1, 1, 0, "Vide"},
      {"<ART:99999999999@Grand>", 1, 1, 2147483647, "Grand"},
      {"<ART:5@a@b>", 1, 1, 5, "a@b"},
      {"<ART:5@sans fin", 0, 0, 0, ""},
      {"texte > <AVI:-4@Film>", 1, 4, -4, "Film"},
      {"<A@x>", 1, 0, 0, "x"},
  };
  for (const auto& c : cases) {
    const auto items = ReadContainerTags(c.body);
    ASSERT_EQ(items.size(), c.count) << c.body;
    if (c.count == 0) continue;
    EXPECT_EQ(items.back().kind, c.kind) << c.body;
    EXPECT_EQ(items.back().number, c.number) << c.body;
    EXPECT_EQ(items.back().label, c.label) << c.body;
  }
}

}  // namespace
}  // namespace hypertext
