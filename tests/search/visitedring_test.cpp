#include "search/visitedring.h"

#include <gtest/gtest.h>

namespace search {
namespace {

TEST(VisitedRing, KeepsTheLastTwoHundredDistinctDocuments) {
  VisitedRing ring;
  EXPECT_FALSE(ring.Contains(0));  // unused slots hold 0, and 0 is no document
  ring.Add(7);
  ring.Add(7);  // the same document twice takes one slot
  for (std::int32_t ident = 100; ident < 100 + 199; ++ident) ring.Add(ident);
  EXPECT_TRUE(ring.Contains(7));
  EXPECT_TRUE(ring.Contains(298));
  ring.Add(500);  // the 201st distinct document replaces the oldest
  EXPECT_FALSE(ring.Contains(7));
  EXPECT_TRUE(ring.Contains(100));
  EXPECT_TRUE(ring.Contains(500));
  EXPECT_FALSE(ring.Contains(-1));
}

}  // namespace
}  // namespace search
