#include "game/data/AbilitySaveData.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/ModelProcessor.h"
#include "game/data/SaveRecordJson.h"
#include "game/home/ChipManager.h"
#include "tests/support/EngineTest.h"

namespace brelmoss {
namespace {

// The building sheet as the content server would serve it, and the badge manager.
class AddNewAbilityTest : public testing_support::EngineTest {
 protected:
  AddNewAbilityTest() {
    ModelProcessor::InitConfigModelData();
    EXPECT_EQ(ModelProcessor::ProcessConfigModelData(
                  R"([{"name":"BuildingsData","structure":{},"items":[)"
                  R"({"id":"TowerSpeed","buiding_type":"Tower","ability_unlocked":"T_SPEED"},)"
                  R"({"id":"BonusFire","buiding_type":"Bonus","ability_unlocked":"P_FIRE"},)"
                  R"({"id":"Factory","buiding_type":"Factory","ability_unlocked":""},)"
                  R"({"id":"TowerFire","buiding_type":"Tower","ability_unlocked":"P_FIRE"}]}])"),
              "");
  }
  ~AddNewAbilityTest() override { ModelProcessor::InitConfigModelData(); }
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

TEST_F(AddNewAbilityTest, AppendsAndLightsTheBadgeOfTheFirstBuildingThatUnlocksThePower) {
  struct Case {
    const char* id;
    const char* badge;  // nullptr: none
  };
  const Case cases[] = {
      {"P_FIRE", "builder.Bonus.P_FIRE"},
      {"T_SPEED", "builder.Tower.T_SPEED"},
      {"P_ICE", nullptr},
      {"p_fire", nullptr},
  };
  for (const Case& c : cases) {
    if (engine::GameObject* old = engine::GameObject::Find("ChipManager")) engine::Object::DestroyImmediate(old);
    engine::PlayerPrefs::DeleteAll();
    ChipManager* chips = engine::GameObject::Create("ChipManager")->AddComponent<ChipManager>();
    AbilitySaveData abilities;
    abilities.AddNewAbility({c.id, 0, 3, true});
    ASSERT_EQ(abilities.Abilities.size(), 1u);
    EXPECT_EQ(abilities.Abilities[0].Id, c.id);
    EXPECT_EQ(chips->HasChip("builder"), c.badge != nullptr) << c.id;
    if (c.badge) {
      EXPECT_TRUE(chips->HasChip(c.badge)) << c.id;
      EXPECT_FALSE(chips->HasChip("builder.Tower.P_FIRE")) << c.id;
      // Lit outside loading: the set is saved at once.
      EXPECT_NE(engine::PlayerPrefs::GetString(ChipManager::ChipsKey).find(c.badge), std::string::npos) << c.id;
    }
  }
}

TEST_F(AddNewAbilityTest, WithoutABadgeManagerTheEntryIsStillAddedAndTheBadgeLogged) {
  AbilitySaveData abilities;
  abilities.AddNewAbility({"T_SPEED", 1, 0});
  EXPECT_EQ(abilities.Abilities.size(), 1u);
  EXPECT_TRUE(logs.ContainsWarning("AddNewAbility: no ChipManager loaded to light builder.Tower.T_SPEED"));
}

TEST_F(AddNewAbilityTest, KeepsDuplicatesAndReadersUseTheFirst) {
  AbilitySaveData abilities;
  abilities.Abilities = {{"P_FIRE", 2, 1}};
  abilities.AddNewAbility({"P_FIRE", 0, 5});
  ASSERT_EQ(abilities.Abilities.size(), 2u);
  EXPECT_EQ(abilities.GetAbility("P_FIRE")->Level, 2);
}

TEST(AbilitySaveData, NewMarkIsNotSavedAndLoadingTakesTheStoredListWhole) {
  AbilitySaveData abilities;
  abilities.Abilities = {{"P_FIRE", 0, 3, true}, {"P_ICE", 1, 0}};
  abilities.TowerAbility = "T_SPEED";
  EXPECT_EQ(ToSaveRecordJson(abilities),
            R"({"Abilities":[{"Id":"P_FIRE","Level":0,"FragmentCount":3},{"Id":"P_ICE","Level":1,"FragmentCount":0}],)"
            R"("TowerAbility":"T_SPEED","FirstAbility":"","SecondAbility":""})");

  ASSERT_TRUE(abilities.OnLoad(R"({"Abilities":[{"Id":"P_FIRE","Level":1,"FragmentCount":0,"IsNew":true}]})"));
  ASSERT_EQ(abilities.Abilities.size(), 1u);
  EXPECT_EQ(abilities.Abilities[0].Level, 1);
  EXPECT_FALSE(abilities.Abilities[0].IsNew);
  EXPECT_EQ(abilities.TowerAbility, "");
}

}  // namespace
}  // namespace brelmoss
