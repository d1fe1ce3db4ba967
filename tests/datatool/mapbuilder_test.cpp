// The map compiler: places given by coordinates land where the atlas's
// pictures draw them, and the faults of a map source stop the build.
#include "datatool/mapbuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "media/mapdefinition.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

// Wraps a body as a map document; the file name is the ident plus .txt, so faults can name it.
SourceDocument Map(std::int32_t ident, const std::string& body) {
  SourceDocument source;
  source.document.Ident = ident;
  source.document.DocType = store::kMap;
  source.document.Body = body;
  source.file = std::to_string(ident) + ".txt";
  return source;
}

std::vector<AtlasPicture> Compile(std::vector<SourceDocument>& sources) {
  // These idents are the documents that links may point to; any other link, such as 77, is a
  // fault.
  return CompileMaps(sources, {4004, 48318, 500});
}

TEST(AtlasProjection, NorthIsUpEastIsRightAndTheSkyTurnsAboutThePole) {
  const Atlas france = *FindAtlas("france");
  // The atlas's reference longitude and latitude land on the picture's centre, to within rounding.
  const PixelPoint centre = Project(france, {france.lon0, france.lat0});
  EXPECT_NEAR(centre.x, france.width / 2.0, 1e-9);
  EXPECT_NEAR(centre.y, france.height / 2.0, 1e-9);
  const PixelPoint paris = Project(france, {2.35, 48.86}), marseille = Project(france, {5.37, 43.30});
  const PixelPoint brest = Project(france, {-4.49, 48.39}), strasbourg = Project(france, {7.75, 48.58});
  EXPECT_LT(paris.y, marseille.y);
  EXPECT_LT(brest.x, strasbourg.x);
  // About 88 pixels a degree of latitude: Paris to Marseille is 5.6 degrees.
  EXPECT_NEAR(marseille.y - paris.y, 5.56 * 88, 25);

  const Atlas sky = *FindAtlas("ciel");
  // On the sky atlas the pole lands on the centre whatever the first coordinate, 123 here.
  const PixelPoint pole = Project(sky, {123, 90});
  EXPECT_NEAR(pole.x, sky.width / 2.0, 1e-9);
  EXPECT_NEAR(pole.y, sky.height / 2.0, 1e-9);
  const PixelPoint hour0 = Project(sky, {0, 0}), hour6 = Project(sky, {90, 0});
  EXPECT_GT(hour0.y, pole.y);  // 0 h below the pole, 6 h to the right: counter-clockwise
  EXPECT_GT(hour6.x, pole.x);
  // An unknown atlas name gives an empty result.
  EXPECT_FALSE(FindAtlas("lune"));
}

TEST(MapCompiler, PlacesByCoordinatesSitOnTheProjectedPoint) {
  std::vector<SourceDocument> sources = {
      Map(48318, "layers | frpol | - | frsat\natlas | france\n"
                 "geo | 2.352 | 48.857 | 3 | 4004 | Paris\n"
                 "geo | 5.0 | 44.6 | 7 | 0 | Rhône\n"
                 "120 | 80 | 2 | 0 | Ailleurs\n")};
  const std::vector<AtlasPicture> pictures = Compile(sources);
  // The compiler rewrites the body in place; reading it back gives the spots in line order.
  const media::MapDefinition map = media::ReadMapDefinition(sources[0].document.Body);
  ASSERT_EQ(map.spots.size(), 3u);
  const Atlas france = *FindAtlas("france");
  const PixelPoint paris = Project(france, {2.352, 48.857}), rhone = Project(france, {5.0, 44.6});
  // A symbol's middle on the place; a label without one begins right of it.
  EXPECT_EQ(map.spots[0].x, std::lround(paris.x - 4.2));
  EXPECT_EQ(map.spots[0].y, std::lround(paris.y - 7));
  EXPECT_EQ(map.spots[0].link, 4004);
  // The Rhône line has no symbol, so its label starts 6 pixels right of the point, at the same
  // height offset.
  EXPECT_EQ(map.spots[1].x, std::lround(rhone.x + 6));
  EXPECT_EQ(map.spots[1].y, std::lround(rhone.y - 7));
  // A line without geo keeps its pixel numbers as written.
  EXPECT_EQ(map.spots[2].x, 120);
  EXPECT_EQ(map.spots[2].label, "Ailleurs");
  // The layers named get drawn, each with its slot and the towns' lights.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].name, "frpol");
  EXPECT_EQ(pictures[0].layer, 0);
  EXPECT_EQ(pictures[1].name, "frsat");
  EXPECT_EQ(pictures[1].layer, 2);
  ASSERT_EQ(pictures[1].towns.size(), 1u);
  // Only Paris becomes a town light, carrying the 3 from its geo line.
  EXPECT_EQ(pictures[1].towns[0].second, 3);
}

TEST(MapCompiler, FaultsOfAMapSourceStopTheBuild) {
  // Each body holds one fault, and every one must throw SourceError. 1000 needs four digits, and
  // 950 lies outside the sky picture.
  const std::pair<const char*, const char*> cases[] = {
      {"layers | a | b | c\natlas | france\ngeo | -74.0 | 40.7 | 3 | 0 | New York\n", "outside the pictures"},
      {"layers | a | b | c\natlas | europe\ngeo | 2.35 | 48.86 | 3 | 0\n", "a field missing"},
      {"layers | a | b | c\natlas | france\ngeo | est | 48.86 | 3 | 0 | Paris\n", "no number"},
      {"layers | a | b | c\ngeo | 2.35 | 48.86 | 3 | 0 | Paris\n", "coordinates without an atlas"},
      {"layers | a | b | c\natlas | lune\n", "an unknown atlas"},
      {"layers | a | b | c\natlas | france\ngeo | 2.35 | 48.86 | 3 | 77 | Paris\n", "a link to no document"},
      {"layers | a | b | c\n1000 | 5 | 3 | 0 | Trop loin\n", "x past three digits"},
      {"layers | a | b | c\natlas | ciel\n950 | 5 | 3 | 0 | Hors du ciel\n", "x past the sky's picture"},
  };
  for (const auto& [body, why] : cases) {
    std::vector<SourceDocument> sources = {Map(500, body)};
    EXPECT_THROW(Compile(sources), SourceError) << why;
  }
}

}  // namespace
}  // namespace datatool
