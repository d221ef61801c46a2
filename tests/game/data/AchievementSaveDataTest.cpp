/*
 * Checks that achievement counters and validated ids are matched exactly, case included, and that
 * of two counters sharing an id the first is returned.
 */
#include "game/data/AchievementSaveData.h"

#include <gtest/gtest.h>

namespace brelmoss {
namespace {

TEST(AchievementSaveData, CountersAndValidationsAreLookedUpByExactId) {
  AchievementSaveData achievements;
  achievements.Achievements = {{"WonGame", 3}, {"WonGame", 8}, {"PlayerKill", 1}};
  achievements.ValidatedAchievements = {"ACH_WIN_3"};

  // Must be an ASSERT: the next line dereferences the pointer.
  ASSERT_NE(achievements.GetValue("WonGame"), nullptr);
  EXPECT_EQ(achievements.GetValue("WonGame")->Value, 3);
  EXPECT_EQ(achievements.GetValue("wongame"), nullptr);
  EXPECT_EQ(achievements.GetValue("ConvertedTower"), nullptr);

  EXPECT_TRUE(achievements.IsUnlocked("ACH_WIN_3"));
  EXPECT_FALSE(achievements.IsUnlocked("ACH_WIN_10"));
}

}  // namespace
}  // namespace brelmoss
