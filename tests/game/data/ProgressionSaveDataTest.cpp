/*
 * Checks level lookup and insertion in ProgressionSaveData, and its count of cleared levels.
 */
#include "game/data/ProgressionSaveData.h"

#include <gtest/gtest.h>

namespace brelmoss {
namespace {

TEST(ProgressionSaveData, GetOrAddLevelFindsTheFirstEntryOrAppendsAnUntriedOne) {
  ProgressionSaveData progression;
  // Two entries share an id, so reading 2 rather than 9 shows that the first one wins.
  progression.Progression = {{"W1_L1", 2, 3, true}, {"W1_L1", 9, 9, false}};

  ProgressionSaveData::Data& first = progression.GetOrAddLevel("W1_L1");
  EXPECT_EQ(first.ClearTimes, 2);
  // Writing through the returned reference changes the stored entry: 3 tries become 4. Appending
  // may move the entries, so `first` is not used after the next addition.
  first.TryTimes += 1;
  EXPECT_EQ(progression.Progression[0].TryTimes, 4);

  EXPECT_EQ(progression.GetLevel("W1_L2"), nullptr);
  ProgressionSaveData::Data& added = progression.GetOrAddLevel("W1_L2");
  EXPECT_EQ(added.LevelId, "W1_L2");
  EXPECT_EQ(added.ClearTimes, 0);
  EXPECT_EQ(added.TryTimes, 0);
  EXPECT_FALSE(added.ChestEarned);
  EXPECT_EQ(progression.Progression.size(), 3u);
  EXPECT_EQ(&progression.GetOrAddLevel("W1_L2"), &progression.Progression.back());
}

TEST(ProgressionSaveData, NbLevelUnlockedCountsLevelsClearedAtLeastOnce) {
  ProgressionSaveData progression;
  EXPECT_EQ(progression.NbLevelUnlocked(), 0);
  // Only a ClearTimes above zero counts: A and C do, while B with four tries and D with -1 do not,
  // giving 2.
  progression.Progression = {{"A", 1, 1, false}, {"B", 0, 4, false}, {"C", 3, 3, true}, {"D", -1, 0, false}};
  EXPECT_EQ(progression.NbLevelUnlocked(), 2);
}

}  // namespace
}  // namespace brelmoss
