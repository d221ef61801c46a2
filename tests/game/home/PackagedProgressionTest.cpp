// A player can play through the packaged worlds in both progression modes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/GameParameters.h"
#include "game/home/ConquestMaps.h"
#include "game/home/ProgressionRules.h"
#include "tests/game/home/WorldsFixture.h"

namespace worlds_test {
namespace {

using brelmoss::PROGRESSION_TYPE;
namespace Rules = brelmoss::ProgressionRules;

// Drives the progression rules directly on the packaged worlds, without a scene: a match is
// nothing more than a call of Win on the current level.
class PackagedProgressionTest : public WorldsTest {
 protected:
  PackagedProgressionTest() {
    parameters = brelmoss::GameParameters::LoadPackaged();
    // A failed load leaves the worlds unset here; the tests assert on parameters before they use
    // them.
    if (!parameters) return;
    worlds = parameters->Worlds;
    const brelmoss::World& first = *worlds.front();
    // A new player's state: the first world open and its first map current. The rules start from
    // this.
    progression.UnlockedWorlds = {first.id};
    progression.CurrentWorld = first.id;
    progression.CurrentLevel = first.maps.front()->id;
  }

  // A match on the current level, won: the try, the clear and, the first time, the rules.
  void Win(PROGRESSION_TYPE type) {
    // Taken as a copy, because ApplyFirstClear may move CurrentLevel on to the next map while the
    // cleared id is still needed.
    const std::string level = progression.CurrentLevel;
    brelmoss::ProgressionSaveData::Data& entry = progression.GetOrAddLevel(level);
    ++entry.TryTimes;
    // The old count is tested and then raised, so the rules run on the change from 0 to 1 and a
    // repeated win merely adds to the counters.
    if (entry.ClearTimes++ == 0) Rules::ApplyFirstClear(worlds, progression, type, level);
  }

  std::vector<std::string> AllMapIds() const {
    std::vector<std::string> ids;
    for (const auto& world : worlds) {
      for (const auto& map : world->maps) ids.push_back(map->id);
    }
    return ids;
  }
  std::vector<std::string> AllWorldIds() const {
    std::vector<std::string> ids;
    for (const auto& world : worlds) ids.push_back(world->id);
    return ids;
  }

  std::shared_ptr<brelmoss::GameParameters> parameters;
};

TEST_F(PackagedProgressionTest, LevelProgressionPlaysEveryMapInOrderAndOpensEveryWorld) {
  ASSERT_NE(parameters, nullptr);
  std::vector<std::string> played;
  // One match more than there are maps, so the loop ends even if the rules went round in a circle,
  // and the extra entry would then show up in the comparison.
  for (std::size_t match = 0; match < AllMapIds().size() + 1; ++match) {
    // After the last map is won the current level stays where it is, which marks the end of the
    // campaign.
    if (!played.empty() && played.back() == progression.CurrentLevel) break;
    played.push_back(progression.CurrentLevel);
    Win(PROGRESSION_TYPE::LEVEL);
  }
  EXPECT_EQ(played, AllMapIds());
  EXPECT_EQ(progression.UnlockedWorlds, AllWorldIds());
  // The first world was opened by the constructor and raises no event.
  EXPECT_EQ(Events().size(), worlds.size() - 1) << "one \"UnlockWorld\" per world after the first";
}

TEST_F(PackagedProgressionTest, ConquestProgressionReachesAndClearsEveryMap) {
  ASSERT_NE(parameters, nullptr);
  const std::size_t mapCount = AllMapIds().size();
  // Each pass that gets to the end clears one new map, so mapCount wins are enough; the doubled
  // bound just keeps a faulty rule from looping forever.
  for (std::size_t match = 0; match < 2 * mapCount; ++match) {
    // Computed afresh for each match, since the win before may have changed what can be attacked.
    brelmoss::ConquestMaps maps = brelmoss::ConquestMaps::Compute(worlds, progression);
    brelmoss::RepairCurrentLevel(progression, maps);
    // The player taps the first attackable map not yet cleared, and wins there.
    std::shared_ptr<brelmoss::Map> next;
    for (const auto& map : maps.Attackable) {
      const auto* entry = progression.GetLevel(map->id);
      // A map without an entry has not been tried yet and counts as uncleared, like one with zero
      // clears.
      if (!entry || entry->ClearTimes == 0) {
        next = map;
        break;
      }
    }
    // Running out of targets ends the loop early; whether that came too soon is decided by the two
    // checks after it.
    if (!next) break;
    progression.CurrentLevel = next->id;
    Win(PROGRESSION_TYPE::CONQUEST);
  }
  EXPECT_EQ(progression.UnlockedWorlds, AllWorldIds());
  EXPECT_EQ(progression.NbLevelUnlocked(), static_cast<int>(mapCount)) << "every map cleared";
}

}  // namespace
}  // namespace worlds_test
