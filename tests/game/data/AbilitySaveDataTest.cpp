#include "game/data/AbilitySaveData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {
namespace {

// The two columns of a building row that the badge of a new power reads.
struct BuildingRow {
  std::string buiding_type;
  std::string ability_unlocked;
};

TEST(AbilitySaveData, FirstEntryOfAPowerDecidesWhetherItIsUnlocked) {
  AbilitySaveData abilities;
  abilities.Abilities = {{"P_FIRE", 0, 4}, {"P_FIRE", 2, 0}, {"T_SPEED", 1, 0}};
  struct Case {
    const char* id;
    bool unlocked;
  };
  for (const Case& c : {Case{"P_FIRE", false}, Case{"T_SPEED", true}, Case{"P_ICE", false}, Case{"t_speed", false}}) {
    EXPECT_EQ(abilities.IsUnlocked(c.id), c.unlocked) << c.id;
  }
  ASSERT_NE(abilities.GetAbility("P_FIRE"), nullptr);
  EXPECT_EQ(abilities.GetAbility("P_FIRE")->FragmentCount, 4);
  EXPECT_EQ(abilities.GetAbility("P_ICE"), nullptr);
}

TEST(AbilitySaveData, AddNewAbilityAppendsAndNamesTheBadgeOfTheFirstBuildingThatUnlocksIt) {
  const std::vector<BuildingRow> rows = {
      {"Tower", "T_SPEED"}, {"Bonus", "P_FIRE"}, {"Factory", ""}, {"Tower", "P_FIRE"}};
  struct Case {
    const char* id;
    std::optional<std::string> badge;
  };
  const Case cases[] = {
      {"P_FIRE", "builder.Bonus.P_FIRE"},
      {"T_SPEED", "builder.Tower.T_SPEED"},
      {"P_ICE", std::nullopt},
      {"p_fire", std::nullopt},
  };
  for (const Case& c : cases) {
    AbilitySaveData abilities;
    EXPECT_EQ(abilities.AddNewAbility({c.id, 0, 3, true}, rows), c.badge) << c.id;
    ASSERT_EQ(abilities.Abilities.size(), 1u);
    EXPECT_EQ(abilities.Abilities[0].Id, c.id);
  }
}

TEST(AbilitySaveData, AddNewAbilityKeepsDuplicatesAndReadersUseTheFirst) {
  AbilitySaveData abilities;
  abilities.Abilities = {{"P_FIRE", 2, 1}};
  abilities.AddNewAbility({"P_FIRE", 0, 5}, std::vector<BuildingRow>{});
  ASSERT_EQ(abilities.Abilities.size(), 2u);
  EXPECT_EQ(abilities.GetAbility("P_FIRE")->Level, 2);
}

TEST(AbilitySaveData, NewMarkIsNotSavedAndLoadingTakesTheStoredListWhole) {
  AbilitySaveData abilities;
  abilities.Abilities = {{"P_FIRE", 0, 3, true}, {"P_ICE", 1, 0}};
  abilities.TowerAbility = "T_SPEED";
  EXPECT_EQ(ToSaveRecordJson(abilities),
            R"({"Abilities":[{"Id":"P_FIRE","Level":0,"FragmentCount":3},{"Id":"P_ICE","Level":1,"FragmentCount":0}],)"
            R"("TowerAbility":"T_SPEED","FirstAbility":null,"SecondAbility":null})");

  ASSERT_TRUE(abilities.OnLoad(R"({"Abilities":[{"Id":"P_FIRE","Level":1,"FragmentCount":0,"IsNew":true}]})"));
  ASSERT_EQ(abilities.Abilities.size(), 1u);
  EXPECT_EQ(abilities.Abilities[0].Level, 1);
  EXPECT_FALSE(abilities.Abilities[0].IsNew);
  EXPECT_EQ(abilities.TowerAbility, "");
}

}  // namespace
}  // namespace brelmoss
