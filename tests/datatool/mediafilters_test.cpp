#include "datatool/mediafilters.h"

#include <gtest/gtest.h>

namespace datatool {
namespace {

TEST(MediaFilterMatches, EachFilterSelectsItsDocumentTypes) {
  // Row = filter 0..14; column = document type 0..13.
  const char* const expected[store::kMediaFilterCount] = {
      //  0123456789ABCD
      "01111111111111",  // 0 all documents
      "01000000000100",  // 1 articles and background articles
      "00100000000000",  // 2 images
      "00000010000000",  // 3 diagrams
      "00010000000000",  // 4 sounds
      "00001000000000",  // 5 videos
      "00000100000000",  // 6 timelines
      "00000001000000",  // 7 thematic itineraries
      "00000000100000",  // 8 maps
      "00000000010000",  // 9 slide shows
      "00000000001000",  // 10 activities
      "00000000000010",  // 11 3D models
      "00000000000001",  // 12 summaries
      "00100010000000",  // 13 all pictures
      "00011000010010",  // 14 multimedia
  };
  for (int filter = 0; filter < store::kMediaFilterCount; ++filter)
    for (int type = 0; type <= 13; ++type)
      EXPECT_EQ(MediaFilterMatches(filter, type), expected[filter][type] == '1')
          << "filter " << filter << ", type " << type;
}

TEST(MediaFilterMatches, CodesOutsideTheTablesMatchNothing) {
  const std::pair<int, int> outside[] = {{-1, 1}, {15, 1}, {0, -1}, {0, 14}, {0, 31}, {0, 32}, {0, 100}};
  for (const auto& [filter, type] : outside)
    EXPECT_FALSE(MediaFilterMatches(filter, type)) << filter << ", " << type;
}

}  // namespace
}  // namespace datatool
