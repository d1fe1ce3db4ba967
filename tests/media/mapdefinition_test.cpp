// Map definitions: layer slots, spots up to "*", map links, and what the
// pointer can reach.
#include <gtest/gtest.h>

#include "media/mapdefinition.h"

namespace media {
namespace {

std::string Slot(const std::string& picture) {
  // A layer slot is 38 characters: 30 blanks, then the picture name padded or cut to 8.
  return std::string(30, ' ') + (picture + std::string(8, ' ')).substr(0, 8);
}

std::string Spot(const char* x, const char* y, const char* style, const char* link, const std::string& label) {
  std::string s = std::string(x) + y + style + link + label;
  // A spot record is 3 characters of x, 3 of y, 2 of style, 6 of link, then the label, padded to
  // kMapSpotWidth.
  s.resize(kMapSpotWidth, ' ');
  return s;
}

std::string Body(const std::vector<std::string>& spots) {
  // Seven slots, 7 × 38 = 266 characters, before the first spot; the test expects only the first
  // three names as layer pictures.
  std::string body = Slot("frpol") + Slot("") + Slot("frsat") + Slot("ignored") + Slot("") + Slot("") + Slot("");
  for (const auto& s : spots) body += s;
  return body;
}

// All eight text layers shown.
constexpr std::array<bool, kMapTextLayers> kAllOn = {true, true, true, true, true, true, true, true};

TEST(MapDefinition, LayersAndSpotsUpToTheStar) {
  // An x of -1 hides the spot. The unknown style 14 is read as 0. Reading stops at the "*" record,
  // so "Apres" is not read.
  const MapDefinition map = ReadMapDefinition(Body({Spot("120", " 45", " 3", "  4004", "Paris"),
                                                    Spot(" -1", "300", " 7", "  4005", "Loire"),
                                                    Spot("  5", "  6", "14", "     1", "Style inconnu"),
                                                    "*" + std::string(43, ' '), Spot("  1", "  1", " 1", "     1", "Apres")}));
  EXPECT_EQ(map.layerPictures, (std::array<std::string, 3>{"frpol", "", "frsat"}));
  ASSERT_EQ(map.spots.size(), 3u);
  EXPECT_EQ(map.spots[0].x, 120);
  EXPECT_EQ(map.spots[0].y, 45);
  EXPECT_EQ(map.spots[0].style, 3);
  EXPECT_EQ(map.spots[0].link, 4004);
  EXPECT_EQ(map.spots[0].label, "Paris");
  EXPECT_TRUE(map.spots[1].Hidden());
  EXPECT_EQ(map.spots[2].style, 0);  // keeps its place for links, drawn nowhere
  EXPECT_FALSE(MapSpotDrawn(map.spots[2], kAllOn));
  EXPECT_FALSE(MapSpotDrawn(map.spots[1], kAllOn));
}

TEST(MapDefinition, ABodyCutShortGivesWhatItHolds) {
  const std::string body = Body({Spot("120", " 45", " 3", "  4004", "Paris"), Spot("200", " 90", " 2", "  4003", "Lyon")});
  // 266 ends the slots. 266 + 43 is one short of the first 44-character spot, so it gives 0, and
  // 266 + 44 gives 1. 266 + 87 is one short of the second, so it gives 1. A partly present spot is
  // dropped.
  const std::size_t cuts[] = {0, 20, 266, 266 + 43, 266 + 44, 266 + 87, body.size()};
  const std::size_t spots[] = {0, 0, 0, 0, 1, 1, 2};
  for (std::size_t k = 0; k < std::size(cuts); ++k)
    EXPECT_EQ(ReadMapDefinition(body.substr(0, cuts[k])).spots.size(), spots[k]) << cuts[k];
  // A cut at 33 leaves 30 blanks and the first three letters of the first name.
  EXPECT_EQ(ReadMapDefinition(body.substr(0, 33)).layerPictures[0], "frp");
}

TEST(MapDefinition, MapLinksNameAMapAndASpot) {
  // "LNK:" is matched in any case. The number before "@" is the map and the one after is the spot;
  // a missing or empty number gives 0, and text after the spot is ignored.
  const std::tuple<const char*, bool, int, int> cases[] = {
      {"LNK:48318@5", true, 48318, 5}, {"lnk:25001@12 voir", true, 25001, 12}, {"Lnk:25001", true, 25001, 0},
      {"LNK:@", true, 0, 0},           {"LINK:1@2", false, 0, 0},              {"LNK", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const auto& [body, isLink, map, spot] : cases) {
    const auto link = ReadMapLink(body);
    ASSERT_EQ(link.has_value(), isLink) << body;
    if (!link) continue;
    EXPECT_EQ(link->map, map) << body;
    EXPECT_EQ(link->spot, spot) << body;
  }
}

TEST(MapDefinition, StylesCarryTheirSymbolsAndToggles) {
  EXPECT_EQ(MapLabelStyle(3).symbol, U'\u25CF');
  EXPECT_TRUE(MapLabelStyle(3).bold);
  EXPECT_EQ(MapLabelStyle(3).textLayer, 2);
  EXPECT_TRUE(MapLabelStyle(8).italic);
  EXPECT_EQ(MapLabelStyle(4).symbol, 0u);
  // Styles 9 to 13 have no text layer, which the hit test treats as never switched off.
  for (int style = 9; style <= 13; ++style) EXPECT_EQ(MapLabelStyle(style).textLayer, -1);
}

class MapHitTest : public ::testing::Test {
 protected:
  MapHitTest() {
    // Boxes as the view measures them: a capital, a town over it, a mountain
    // without link, a hidden place.
    spots = {{100, 100, 3, 4004, "Paris", 160, 112}, {120, 104, 1, 4005, "Orleans", 150, 112},
             {300, 50, 8, 0, "Mont", 330, 62},         {-1, 200, 2, 4006, "Cache", 40, 212},
             {10, 10, 11, 4007, "Sans bouton", 60, 22}};
  }
  std::vector<MapSpot> spots;
  std::array<bool, kMapTextLayers> layers = kAllOn;
};

TEST_F(MapHitTest, TheLastLabelUnderThePointWithALinkAndItsLayerOn) {
  // Both the capital's and the town's boxes hold (130, 108); the one later in the list answers.
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 130, 108), 1);  // the town, later in the list
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 110, 108), 0);
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 100, 108), -1);  // on the edge
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 160, 108), -1);
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 310, 55), -1);   // no link
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 20, 15), 4);     // styles without a toggle answer always
  layers[0] = false;                                      // towns off: the capital below answers
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 130, 108), 0);
  layers[2] = false;                                      // capitals off too
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 130, 108), -1);
  // The third argument is the index of the spot a link shows; that spot answers whatever its
  // layer.
  EXPECT_EQ(MapSpotAt(spots, layers, 0, 130, 108), 0);    // ...unless a link shows it
}

TEST_F(MapHitTest, HiddenSpotsAnswerOnlyWhenALinkShowsThem) {
  // The hidden spot's box runs from x -1 to 40, so (20, 205) lies inside it.
  EXPECT_EQ(MapSpotAt(spots, layers, -1, 20, 205), -1);
  EXPECT_EQ(MapSpotAt(spots, layers, 3, 20, 205), 3);
  EXPECT_FALSE(MapSpotDrawn(spots[3], layers));
}

}  // namespace
}  // namespace media
