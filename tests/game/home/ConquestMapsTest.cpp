// Conquest progression: the reachable list, the attackable shown maps, the fallback level and the
// current-level repair, on worlds linked by neighbour lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/home/ConquestMaps.h"
#include "tests/game/home/WorldsFixture.h"

namespace worlds_test {
namespace {

using brelmoss::ConquestMaps;
using Strings = std::vector<std::string>;

// Starts each test with W1 unlocked, A1 current and links that lead from A1 to A2, and from A2 to
// A3 and C1. Tests change the progression or the worlds first and then call Compute.
class ConquestMapsTest : public WorldsTest {
 protected:
  ConquestMapsTest() {
    brelmoss::World& w1 = AddWorld("W1", {"A1", "A2", "A3"});
    brelmoss::World& w2 = AddWorld("W2", {"B1", "B2"});
    AddWorld("W3", {"C1"});
    Link(w1, "A1", {"A2"});
    // C1 lies beyond the shown worlds while W2 is locked.
    Link(w1, "A2", {"A3", "C1"});
    // Only the first link naming a map counts.
    Link(w1, "A2", {"B2"});
    Link(w2, "B1", {"B2"});
    progression.UnlockedWorlds = {"W1"};
    progression.CurrentWorld = "W1";
    progression.CurrentLevel = "A1";
  }

  // The result is a snapshot of the worlds and the progression at the call, so a test that changes
  // either has to compute again.
  ConquestMaps Compute() const { return ConquestMaps::Compute(worlds, progression); }
};

TEST_F(ConquestMapsTest, WithNoProgressionTheFirstMapsOfTheUnlockedShownWorldsAreAttackable) {
  ConquestMaps maps = Compute();
  EXPECT_EQ(Ids(maps.Reachable), Strings{"A1"}) << "W2 is shown but locked";
  EXPECT_EQ(Ids(maps.Attackable), Strings{"A1"});
  EXPECT_EQ(maps.Fallback, nullptr);
  // The return value tells whether the level was replaced. A1 is on the list, so it is kept.
  EXPECT_FALSE(brelmoss::RepairCurrentLevel(progression, maps));
  EXPECT_EQ(progression.CurrentLevel, "A1");

  // Unlocking W2 also moves the shown range one world on, to W3. B1 joins as the first map of an
  // unlocked world, while C1 stays out because W3 is still locked.
  progression.UnlockedWorlds = {"W1", "W2"};
  maps = Compute();
  EXPECT_EQ(Ids(maps.Reachable), (Strings{"A1", "B1"})) << "W3 is shown, locked, and opens nothing";
  EXPECT_EQ(Ids(maps.Attackable), (Strings{"A1", "B1"}));
}

TEST_F(ConquestMapsTest, AClearedCurrentLevelOpensItsNeighboursAndStaysCurrent) {
  Played("A1", 1);
  ConquestMaps maps = Compute();
  // A2 comes from A1's link, the first A1 from being W1's first map and the second from being
  // cleared. Attackable holds each map once, in world order, so its order differs from Reachable.
  EXPECT_EQ(Ids(maps.Reachable), (Strings{"A2", "A1", "A1"})) << "neighbours, first maps, cleared maps; duplicates kept";
  EXPECT_EQ(Ids(maps.Attackable), (Strings{"A1", "A2"}));
  EXPECT_TRUE(maps.IsAttackable(MapOf("A1").get()));
  EXPECT_FALSE(maps.IsAttackable(MapOf("A3").get()));
  EXPECT_FALSE(brelmoss::RepairCurrentLevel(progression, maps));
  EXPECT_EQ(progression.CurrentLevel, "A1");
}

TEST_F(ConquestMapsTest, ANeighbourBeyondTheShownWorldsIsReachableWithoutATileAndTheRepairMayPickIt) {
  Played("A1", 1);
  Played("A2", 2);
  progression.CurrentLevel = "B2";
  ConquestMaps maps = Compute();
  // Trace of the list: A2 from A1's link, A3 and C1 from A2's first link, A1 as the first map of
  // W1, then the cleared A1 and A2. B2 is absent, which makes the current level invalid and forces
  // a repair.
  EXPECT_EQ(Ids(maps.Reachable), (Strings{"A2", "A3", "C1", "A1", "A1", "A2"}));
  EXPECT_EQ(Ids(maps.Attackable), (Strings{"A1", "A2", "A3"})) << "C1 has no tile and B2's link does not count";

  int drawnFrom = 0;
  // The callback stands in for the random draw: it receives the list length and returns an index.
  // Index 2 is C1, a map without a tile, which shows that the draw uses Reachable and not
  // Attackable.
  EXPECT_TRUE(brelmoss::RepairCurrentLevel(progression, maps, [&](int count) {
    drawnFrom = count;
    return 2;
  }));
  EXPECT_EQ(drawnFrom, 6) << "the draw runs over the whole list";
  EXPECT_EQ(progression.CurrentLevel, "C1");
  EXPECT_EQ(progression.CurrentWorld, "W1") << "the repair leaves the world";
}

TEST_F(ConquestMapsTest, TheRepairDrawsFromTheEngineRandomSource) {
  Played("A1", 1);
  Played("A2", 2);
  progression.CurrentLevel = "gone";
  ConquestMaps maps = Compute();
  // The expected index is drawn first, then the same seed is set again so that the repair repeats
  // the draw. Any extra draw between the second seeding and the repair's own would break the
  // match.
  engine::Random::InitState(kSeed);
  const int index = engine::Random::Range(0, static_cast<int>(maps.Reachable.size()));
  engine::Random::InitState(kSeed);
  EXPECT_TRUE(brelmoss::RepairCurrentLevel(progression, maps));
  EXPECT_EQ(progression.CurrentLevel, maps.Reachable[static_cast<std::size_t>(index)]->id);
}

// B1 belongs to W2, which is still locked, so the fallback can open a map that the first-map rule
// would leave out. It is appended to Reachable and also becomes attackable.
TEST_F(ConquestMapsTest, WhenEveryReachedMapIsClearedTheLevelAfterTheLastPlayedOneIsTheFallback) {
  Played("A1", 1);
  Played("A2", 1);
  Played("A3", 1);
  // C1 is reached but has no tile, and no uncleared shown map is reached.
  ConquestMaps maps = Compute();
  ASSERT_NE(maps.Fallback, nullptr);
  EXPECT_EQ(maps.Fallback->id, "B1") << "the map after the cleared A3";
  EXPECT_EQ(maps.Reachable.back(), maps.Fallback);
  EXPECT_EQ(Ids(maps.Attackable), (Strings{"A1", "A2", "A3", "B1"}));
}

TEST_F(ConquestMapsTest, AnUnclearedLastEntryIsItsOwnFallback) {
  // Without links, A1 is the one map reached by the ordinary rules, and it is cleared, so a
  // fallback is needed. The last record, A3, has no clears and is therefore used itself, not the
  // map after it.
  worlds[0]->Neighbours.clear();
  Played("A1", 1);
  Played("A3", 0);
  ConquestMaps maps = Compute();
  ASSERT_NE(maps.Fallback, nullptr);
  EXPECT_EQ(maps.Fallback->id, "A3");
  EXPECT_EQ(Ids(maps.Attackable), (Strings{"A1", "A3"})) << "A2 is not reached";
}

TEST_F(ConquestMapsTest, WithoutWorldsTheListsAreEmptyAndNothingIsRepaired) {
  worlds.clear();
  Played("A1", 1);
  ConquestMaps maps = Compute();
  EXPECT_TRUE(maps.Reachable.empty());
  EXPECT_TRUE(maps.Attackable.empty());
  // A1 is missing from the empty list, yet the repair must return before drawing, since there is
  // no entry to pick.
  EXPECT_FALSE(brelmoss::RepairCurrentLevel(progression, maps));
  EXPECT_EQ(progression.CurrentLevel, "A1");
}

}  // namespace
}  // namespace worlds_test
