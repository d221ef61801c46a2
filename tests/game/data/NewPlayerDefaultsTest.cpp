/*
 * Tables of cases run ApplyLoadoutDefaults, ApplyFirstLevel and ApplyDefaultSkins, which fill gaps
 * in a player's records in place and return whether they did. Each test builds a starting record,
 * applies one function with the parameters from MakeGameParameters, then compares the returned
 * flag and the resulting record. The expected strings depend on the ids and the list order in that
 * fixture, so an edit there can change the results here. The tests with incomplete parameters also
 * look for the logged error.
 */
#include "game/data/NewPlayerDefaults.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/game/data/PlayerDataFixture.h"
#include "tests/support/CapturedLogs.h"

namespace brelmoss {
namespace {

using testing_support::MakeGameParameters;

// "Id:Level,..." of the owned powers, then "| tower first second".
std::string Describe(const AbilitySaveData& abilities) {
  // An empty slot leaves its separating spaces in place, so a missing tower reads "|  P_CLASSIC
  // P_CONVERT" with two spaces after the bar. The third value of an owned entry is not printed, so
  // these tests do not notice a change to it.
  std::ostringstream text;
  for (const auto& power : abilities.Abilities) text << power.Id << ":" << power.Level << ",";
  text << "| " << abilities.TowerAbility << " " << abilities.FirstAbility << " " << abilities.SecondAbility;
  return text.str();
}

// Nothing ties the slots to the owned list: a case may select P_BIG while owning only T_SPEED, and
// such a loadout still counts as full.
AbilitySaveData Loadout(std::vector<AbilitySaveData::Data> owned, std::string tower, std::string first,
                        std::string second) {
  AbilitySaveData abilities;
  abilities.Abilities = std::move(owned);
  abilities.TowerAbility = std::move(tower);
  abilities.FirstAbility = std::move(first);
  abilities.SecondAbility = std::move(second);
  return abilities;
}

// Two conditions trigger a reset: any of the three slots is empty, or the tower slot holds T_OLD
// while oldVersion is false. A reset replaces all three slots, even those that were filled.
TEST(NewPlayerDefaults, LoadoutIsResetWhenASlotIsEmptyOrTheOldTowerStaysInTheNewVariant) {
  struct Case {
    const char* name;
    AbilitySaveData stored;
    bool oldVersion;
    bool speedAsFirstTower;
    bool changed;
    const char* after;
  };
  // Owned powers are only added to, never removed or lowered. In the T_OLD reset, P_CLASSIC stays
  // at level 2 and T_CLASSIC is appended at level 1 behind the three stored powers. P_CONVERT is
  // put in the second slot without becoming owned. With both flags true, oldVersion wins and the
  // tower is T_OLD, not T_SPEED.
  const Case cases[] = {
      {"new account, new variant", {}, false, false, true, "T_CLASSIC:1,P_CLASSIC:1,| T_CLASSIC P_CLASSIC P_CONVERT"},
      {"new account, old variant", {}, true, false, true, "T_OLD:1,P_CLASSIC:1,| T_OLD P_CLASSIC P_CONVERT"},
      {"new account, speed tower", {}, false, true, true, "T_SPEED:1,P_CLASSIC:1,| T_SPEED P_CLASSIC P_CONVERT"},
      {"speed tower is a new-variant option", {}, true, true, true, "T_OLD:1,P_CLASSIC:1,| T_OLD P_CLASSIC P_CONVERT"},
      {"T_OLD in the new variant resets the whole loadout",
       Loadout({{"T_OLD", 1, 0}, {"P_CLASSIC", 2, 5}, {"P_BIG", 1, 0}}, "T_OLD", "P_BIG", "P_CLASSIC"), false, false,
       true, "T_OLD:1,P_CLASSIC:2,P_BIG:1,T_CLASSIC:1,| T_CLASSIC P_CLASSIC P_CONVERT"},
      {"T_OLD in the old variant stays", Loadout({{"T_OLD", 1, 0}, {"P_BIG", 1, 0}}, "T_OLD", "P_BIG", "P_CLASSIC"),
       true, false, false, "T_OLD:1,P_BIG:1,| T_OLD P_BIG P_CLASSIC"},
      {"one empty slot resets all three, owned powers keep their levels",
       Loadout({{"P_CLASSIC", 3, 4}, {"T_SPEED", 2, 0}}, "T_SPEED", "", "P_BIG"), false, false, true,
       "P_CLASSIC:3,T_SPEED:2,T_CLASSIC:1,| T_CLASSIC P_CLASSIC P_CONVERT"},
      {"a full loadout stays", Loadout({{"T_SPEED", 1, 0}}, "T_SPEED", "P_BIG", "P_CONVERT"), false, false, false,
       "T_SPEED:1,| T_SPEED P_BIG P_CONVERT"},
  };
  auto parameters = MakeGameParameters();
  for (const Case& c : cases) {
    // The table is const and the function edits its argument, so each case works on a copy.
    AbilitySaveData abilities = c.stored;
    EXPECT_EQ(ApplyLoadoutDefaults(abilities, *parameters, c.oldVersion, c.speedAsFirstTower), c.changed) << c.name;
    EXPECT_EQ(Describe(abilities), c.after) << c.name;
  }
}

// The ball slots are filled from the first two entries of BallParameters, while the owned ball
// power comes from DefaultBallParameters. That is why P_CLASSIC:1 is still owned when
// BallParameters is empty and both ball slots stay blank. The return value is true even then,
// because the owned list has changed.
TEST(NewPlayerDefaults, TooFewBallPowersOrNoDefaultTowerAreLoggedAndLeaveSlotsEmpty) {
  struct Case {
    const char* name;
    int ballPowers;
    bool defaultTower;
    const char* after;
    const char* error;
  };
  const Case cases[] = {
      {"one ball power", 1, true, "T_CLASSIC:1,P_CLASSIC:1,| T_CLASSIC P_CLASSIC ", "lists 1 ball powers"},
      {"no ball power", 0, true, "T_CLASSIC:1,P_CLASSIC:1,| T_CLASSIC  ", "lists 0 ball powers"},
      {"no default tower", 3, false, "P_CLASSIC:1,|  P_CLASSIC P_CONVERT", "no DefaultTowerParameters"},
  };
  for (const Case& c : cases) {
    // Created before the call and anew for each case, so the error looked for is the one this case
    // logs.
    testing_support::CapturedLogs logs;
    auto parameters = MakeGameParameters();
    // Shrinking keeps the leading entries: a size of 1 leaves P_CLASSIC, and 3 leaves the
    // fixture's list as it is.
    parameters->BallParameters.resize(c.ballPowers);
    if (!c.defaultTower) parameters->DefaultTowerParameters = {};
    AbilitySaveData abilities;
    EXPECT_TRUE(ApplyLoadoutDefaults(abilities, *parameters, false, false)) << c.name;
    EXPECT_EQ(Describe(abilities), c.after) << c.name;
    EXPECT_TRUE(logs.ContainsError(c.error)) << c.name;
  }
}

// An unlocked list without the first world, an empty current world or an empty current level each
// send the player to W1_L1, even if the other fields are set.
TEST(NewPlayerDefaults, FirstLevelComesFromTheFirstWorldWhichIsUnlockedOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> unlocked;
    const char* world;
    const char* level;
    bool changed;
    std::vector<std::string> unlockedAfter;
    const char* worldAfter;
    const char* levelAfter;
  };
  // W1 is appended only when absent: {"W2"} becomes {"W2", "W1"}, while {"W1"} stays a single
  // entry. In the fourth case the stored level W2_L1 is replaced too, so world and level always
  // end up matching.
  const Case cases[] = {
      {"new player", {}, "", "", true, {"W1"}, "W1", "W1_L1"},
      {"first world already unlocked, no level", {"W1"}, "W1", "", true, {"W1"}, "W1", "W1_L1"},
      {"no unlocked world", {}, "W2", "W2_L1", true, {"W1"}, "W1", "W1_L1"},
      {"another world unlocked, no current world", {"W2"}, "", "W2_L1", true, {"W2", "W1"}, "W1", "W1_L1"},
      {"complete progression stays", {"W1", "W2"}, "W2", "W2_L1", false, {"W1", "W2"}, "W2", "W2_L1"},
  };
  auto parameters = MakeGameParameters();
  for (const Case& c : cases) {
    ProgressionSaveData progression;
    progression.UnlockedWorlds = c.unlocked;
    progression.CurrentWorld = c.world;
    progression.CurrentLevel = c.level;
    // The count of 2 acts as a marker, since a newly made entry would read 0.
    progression.GetOrAddLevel("W1_L1").ClearTimes = 2;
    EXPECT_EQ(ApplyFirstLevel(progression, *parameters), c.changed) << c.name;
    EXPECT_EQ(progression.UnlockedWorlds, c.unlockedAfter) << c.name;
    EXPECT_EQ(progression.CurrentWorld, c.worldAfter) << c.name;
    EXPECT_EQ(progression.CurrentLevel, c.levelAfter) << c.name;
    // The level's entry exists already: it is neither added again nor reset.
    ASSERT_EQ(progression.Progression.size(), 1u) << c.name;
    EXPECT_EQ(progression.Progression[0].ClearTimes, 2) << c.name;
  }

  // With no entry beforehand, the call itself has to add one for W1_L1, with both counters at
  // zero.
  ProgressionSaveData fresh;
  ASSERT_TRUE(ApplyFirstLevel(fresh, *parameters));
  ASSERT_EQ(fresh.Progression.size(), 1u);
  EXPECT_EQ(fresh.Progression[0].LevelId, "W1_L1");
  EXPECT_EQ(fresh.Progression[0].ClearTimes, 0);
  EXPECT_EQ(fresh.Progression[0].TryTimes, 0);
}

// Failure leaves the record as it was. W1 exists in the second case, yet it must not be unlocked
// when it has no map to start on.
TEST(NewPlayerDefaults, MissingWorldsOrMapsAreLoggedAndGiveNoFirstLevel) {
  struct Case {
    const char* name;
    bool noWorlds;
    const char* error;
  };
  const Case cases[] = {
      {"no worlds", true, "GameParameters has no first world"},
      {"first world without maps", false, "the first world W1 has no maps"},
  };
  for (const Case& c : cases) {
    testing_support::CapturedLogs logs;
    auto parameters = MakeGameParameters();
    if (c.noWorlds) {
      parameters->Worlds.clear();
    } else {
      // This edits the World object itself, which is harmless to other cases because
      // MakeGameParameters builds new worlds on each call.
      parameters->Worlds.front()->maps.clear();
    }
    ProgressionSaveData progression;
    EXPECT_FALSE(ApplyFirstLevel(progression, *parameters)) << c.name;
    EXPECT_TRUE(progression.UnlockedWorlds.empty()) << c.name;
    EXPECT_TRUE(progression.CurrentLevel.empty()) << c.name;
    EXPECT_TRUE(logs.ContainsError(c.error)) << c.name;
  }
}

// The two skins are treated as a pair: with B_RED stored and no character skin, the ball skin is
// replaced by B_DEFAULT_YELLOW as well.
TEST(NewPlayerDefaults, AMissingSkinGivesBothDefaultSkinsAndTheEventTime) {
  struct Case {
    const char* ball;
    const char* character;
    bool changed;
    const char* ballAfter;
    const char* characterAfter;
    std::int64_t timeAfter;
  };
  const Case cases[] = {
      {"", "", true, "B_DEFAULT_YELLOW", "C_DEFAULT", 1700000000},
      {"B_RED", "", true, "B_DEFAULT_YELLOW", "C_DEFAULT", 1700000000},
      {"B_RED", "C_KNIGHT", false, "B_RED", "C_KNIGHT", 5},
  };
  auto parameters = MakeGameParameters();
  for (const Case& c : cases) {
    PlayerSaveData player;
    player.BallSkinId = c.ball;
    player.CharacterSkinId = c.character;
    // A starting value unlike the time passed in shows whether the call wrote it: 5 survives only
    // when both skins were present.
    player.LastEventTime = 5;
    EXPECT_EQ(ApplyDefaultSkins(player, *parameters, 1700000000), c.changed) << c.ball << "/" << c.character;
    EXPECT_EQ(player.BallSkinId, c.ballAfter);
    EXPECT_EQ(player.CharacterSkinId, c.characterAfter);
    EXPECT_EQ(player.LastEventTime, c.timeAfter);
  }
}

}  // namespace
}  // namespace brelmoss
