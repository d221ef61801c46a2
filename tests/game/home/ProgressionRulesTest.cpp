// First clears in level and conquest progression, world unlocks and the playable maps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/app/GameReferences.h"
#include "game/home/ProgressionRules.h"
#include "tests/game/home/WorldsFixture.h"

namespace worlds_test {
namespace {

namespace Rules = brelmoss::ProgressionRules;
using brelmoss::PROGRESSION_TYPE;
using Strings = std::vector<std::string>;

// Two worlds of unlike length put the steps under test at known places: A3 is the last map of W1,
// B1 follows it in W2, and B2 ends the whole list. W1 starts unlocked and current, while
// CurrentLevel is left for each test to set before it applies a clear.
class ProgressionRulesTest : public WorldsTest {
 protected:
  ProgressionRulesTest() {
    AddWorld("W1", {"A1", "A2", "A3"});
    AddWorld("W2", {"B1", "B2"});
    progression.UnlockedWorlds = {"W1"};
    progression.CurrentWorld = "W1";
    // The flag is static and outlives a test. Without this reset, an unlock in an earlier test
    // could satisfy the later check that a world was opened.
    brelmoss::GameReferences::hasUnlockedNewWorld = false;
  }

  // The record as saved, to show that nothing changed.
  std::string Saved() const { return engine::json::ToJson(progression); }
};

// The clear is recorded through Played first and the rule is applied afterwards, so the record
// holds one entry for A1 when ApplyFirstClear runs. The false result means that no world was
// opened, not that the call did nothing.
TEST_F(ProgressionRulesTest, LevelFirstClearMovesToTheNextMapWithOneNewEntry) {
  progression.CurrentLevel = "A1";
  Played("A1", 1);
  EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::LEVEL, "A1"));
  EXPECT_EQ(progression.CurrentLevel, "A2");
  // An assertion that stops the test, because the next lines index the second entry.
  ASSERT_EQ(progression.Progression.size(), 2u);
  EXPECT_EQ(progression.Progression[1].LevelId, "A2");
  EXPECT_EQ(progression.Progression[1].ClearTimes, 0);
  EXPECT_EQ(progression.Progression[1].TryTimes, 0);

  // A next level already played keeps its entry.
  progression.Progression[1].TryTimes = 4;
  // Stepping back to A1 repeats the same move. The count staying at 2 and TryTimes staying at 4
  // show that the entry for A2 is found and reused, not reset or doubled.
  progression.CurrentLevel = "A1";
  Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::LEVEL, "A1");
  EXPECT_EQ(progression.Progression.size(), 2u);
  EXPECT_EQ(progression.Progression[1].TryTimes, 4);
  EXPECT_EQ(progression.UnlockedWorlds, Strings{"W1"});
  EXPECT_TRUE(Events().empty());
}

// The step from A3 to B1 crosses into W2, so level, world, unlocked list, new entry and static
// flag all change in one call, and the result is true.
TEST_F(ProgressionRulesTest, LevelFirstClearOfAWorldsLastMapUnlocksTheNextWorldOnce) {
  progression.CurrentLevel = "A3";
  Played("A3", 1);
  EXPECT_TRUE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::LEVEL, "A3"));
  EXPECT_EQ(progression.CurrentLevel, "B1");
  EXPECT_EQ(progression.CurrentWorld, "W2");
  EXPECT_EQ(progression.UnlockedWorlds, (Strings{"W1", "W2"}));
  EXPECT_EQ(progression.Progression.back().LevelId, "B1");
  EXPECT_TRUE(brelmoss::GameReferences::hasUnlockedNewWorld);

  // The same crossing again, now with W2 already in the list. The static flag is still set from
  // the first call, so the result and the event list are what tell the two calls apart.
  progression.CurrentLevel = "A3";
  EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::LEVEL, "A3"));
  EXPECT_EQ(progression.UnlockedWorlds, (Strings{"W1", "W2"}));
  EXPECT_EQ(Events(), Strings{R"(UnlockWorld {"World":"W2"})"}) << "one event for one new world";
}

// B2 has no map after it in either world. Comparing the whole record as JSON catches a change in
// any saved field, not just in the level.
TEST_F(ProgressionRulesTest, LevelFirstClearOfTheLastLevelChangesNothing) {
  progression.UnlockedWorlds = {"W1", "W2"};
  progression.CurrentWorld = "W2";
  progression.CurrentLevel = "B2";
  Played("B2", 1);
  const std::string before = Saved();
  EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::LEVEL, "B2"));
  EXPECT_EQ(Saved(), before);
  EXPECT_TRUE(Events().empty());
}

// Conquest looks at the whole world instead of the next map. With entries for A1 and A2 alone W1
// is incomplete, and the record must come back untouched.
TEST_F(ProgressionRulesTest, ConquestFirstClearUnlocksTheNextWorldOnlyOnceTheWorldIsComplete) {
  progression.CurrentLevel = "A2";
  Played("A1", 1);
  Played("A2", 1);
  const std::string before = Saved();
  EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::CONQUEST, "A2"));
  EXPECT_EQ(Saved(), before) << "A3 was never started; the current level stays";

  // An entry with no clears is enough to complete the world: the call for A2 that was refused
  // above now opens W2.
  Played("A3", 0);
  EXPECT_TRUE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::CONQUEST, "A2"));
  EXPECT_EQ(progression.CurrentLevel, "B1");
  EXPECT_EQ(progression.CurrentWorld, "W2");
  EXPECT_EQ(progression.UnlockedWorlds, (Strings{"W1", "W2"}));
  // The three entries are the ones Played made for A1, A2 and A3. A level clear would have added
  // one for B1 as well.
  EXPECT_EQ(progression.Progression.size(), 3u) << "conquest adds no entry";

  Played("B1", 1);
  Played("B2", 1);
  const std::string complete = Saved();
  // W2 is complete here, yet no world follows it, so completeness alone does not give a true
  // result.
  EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, PROGRESSION_TYPE::CONQUEST, "B2"));
  EXPECT_EQ(Saved(), complete) << "after the last world nothing opens";
  EXPECT_EQ(Events(), Strings{R"(UnlockWorld {"World":"W2"})"});
}

// Each answer depends on the clear count, not on whether an entry exists: A1 has an entry from the
// start, but with a count of 0 neither A1 nor A2 is playable.
TEST_F(ProgressionRulesTest, AMapIsPlayableOnceTheMapBeforeItIsCleared) {
  struct Case {
    std::string map;
    bool playable;
  };
  Played("A1", 0);
  for (const Case& c : {Case{"A1", false}, Case{"A2", false}}) {
    EXPECT_EQ(Rules::IsPlayableMap(worlds, progression, c.map), c.playable) << c.map;
  }
  progression.Progression[0].ClearTimes = 1;
  Played("A3", 3);
  // With one clear of A1 and three of A3, A2 opens through A1 and B1 opens through A3 across the
  // world border. A3 stays shut because A2 has no entry, and B2 because B1 has none. An id found
  // in no world counts as playable.
  for (const Case& c : {Case{"A1", true}, Case{"A2", true}, Case{"A3", false}, Case{"B1", true}, Case{"B2", false},
                        Case{"nowhere", true}}) {
    EXPECT_EQ(Rules::IsPlayableMap(worlds, progression, c.map), c.playable) << c.map;
  }
}

TEST_F(ProgressionRulesTest, WithoutWorldsAFirstClearChangesNothingAndIsLogged) {
  worlds.clear();
  progression.CurrentLevel = "A1";
  Played("A1", 1);
  const std::string before = Saved();
  for (PROGRESSION_TYPE type : {PROGRESSION_TYPE::LEVEL, PROGRESSION_TYPE::CONQUEST}) {
    // Both progression types must cope with an empty world list, so neither may assume that a
    // first map exists.
    EXPECT_FALSE(Rules::ApplyFirstClear(worlds, progression, type, "A1"));
  }
  EXPECT_EQ(Saved(), before);
  EXPECT_FALSE(Rules::IsPlayableMap(worlds, progression, "A1"));
  EXPECT_TRUE(logs.ContainsError("GameParameters lists no maps"));
}

TEST_F(ProgressionRulesTest, UnlockingAWorldWithoutMapsKeepsTheCurrentLevel) {
  brelmoss::World& empty = AddWorld("W3", {});
  progression.CurrentLevel = "B2";
  // UnlockWorld is called directly and does not ask for the worlds in between: W3 joins the list
  // although W2 is still locked. The world moves on while the level stays at B2, since there is no
  // first map to move to.
  EXPECT_TRUE(Rules::UnlockWorld(progression, empty));
  EXPECT_EQ(progression.CurrentLevel, "B2");
  EXPECT_EQ(progression.CurrentWorld, "W3");
  EXPECT_EQ(progression.UnlockedWorlds, (Strings{"W1", "W3"}));
  EXPECT_TRUE(logs.ContainsError("WorldManager: world W3 is unlocked but has no maps, the current level stays B2"));
}

}  // namespace
}  // namespace worlds_test
