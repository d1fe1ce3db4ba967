/*
 * Checks NextTip, which reads the "LastTip" setting, returns the text of the tip it names and
 * stores the next index back with a leading blank.
 */
#include "app/nexttip.h"

#include <gtest/gtest.h>

#include "common/stringtable.h"
#include "platform/memorysettings.h"

namespace app {
namespace {

// A stored index from 0 to 19 shows string 800 plus that index and stores the next one, with 19
// wrapping to " 0". A missing, out-of-range or non-numeric value shows string 800.
TEST(NextTip, TipsComeInTurnAndTheRoundStartsAgain) {
  const struct {
    const char* stored;  // "LastTip" before
    int shown;
    const char* after;
  } cases[] = {
      {nullptr, 800, " 1"}, {" 1", 801, " 2"}, {" 19", 819, " 0"}, {"25", 800, " 1"},
      {"-3", 800, " 1"},    {"abc", 800, " 1"}, {" 7", 807, " 8"},
  };
  for (const auto& c : cases) {
    platform::MemorySettingsStore store;
    if (c.stored) store.Write("Varelo99", "Main", "LastTip", c.stored);
    EXPECT_EQ(NextTip(store), common::LoadResString(c.shown)) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(store.Read("Varelo99", "Main", "LastTip"), c.after) << (c.stored ? c.stored : "(none)");
  }
}

TEST(NextTip, EveryTipHasAText) {
  platform::MemorySettingsStore store;
  // kTipCount calls in a row must each give a non-empty text.
  for (int i = 0; i < common::kTipCount; ++i) EXPECT_FALSE(NextTip(store).empty()) << i;
}

}  // namespace
}  // namespace app
