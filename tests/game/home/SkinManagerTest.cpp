/*
 * Checks how saved ids turn into skins, characters and towers, and how the colour materials are
 * built. Most tests start the scene, write ids into the hub's live save state and then compare
 * what the manager returns with the catalogue. StartScene takes true for the old variant and false
 * for the new one, and the variant decides whether characters come from their own list or from the
 * towers. Ids without a match either give null or fall back to a default with an error line, so
 * the captured log is part of the result. The colour test must place its ColorManager before the
 * scene starts.
 */
#include "game/home/SkinManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/home/ColorManager.h"
#include "tests/game/home/MetaFixture.h"

namespace brelmoss {
namespace {

// Keeps the order of the list, so a comparison checks the order of the skins as well as their
// presence. The list must hold no null entry.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<BallSkinParameters>>& skins) {
  std::vector<std::string> ids;
  for (const auto& skin : skins) ids.push_back(skin->Id);
  return ids;
}

class SkinManagerTest : public meta_test::MetaFixture {
 protected:
  // Returns the live state by reference, so an id written through it is what the next lookup
  // reads.
  PlayerSaveData& Player() { return Hub().PlayerSaveData.State; }
};

// Lookups by achievement and by tower id answer null for an unknown key, so callers must check.
// Ball and character ids behave differently and fall back to a default.
TEST_F(SkinManagerTest, CataloguesSplitIntoDefaultAndUnlockableSkinsAndFindTheSkinOfAnAchievement) {
  StartScene(true);
  EXPECT_EQ(Ids(skins->GetDefaultBallsSkins()), (std::vector<std::string>{"B_DEFAULT_YELLOW", "B_DEFAULT_RED"}));
  EXPECT_EQ(Ids(skins->GetUnlockableBallSkins()), (std::vector<std::string>{"B_DICE"}));
  ASSERT_NE(skins->GetSkinWithAchievement("A_WIN_3"), nullptr);
  EXPECT_EQ(skins->GetSkinWithAchievement("A_WIN_3")->Id, "B_DICE");
  EXPECT_EQ(skins->GetSkinWithAchievement("A_NONE"), nullptr);
  EXPECT_EQ(skins->GetTowerWithId("T_SPEED")->Id, "T_SPEED");
  EXPECT_EQ(skins->GetTowerWithId("T_NONE"), nullptr);
}

// An unknown id still yields a usable skin, and exactly one error line naming both the missing id
// and its replacement.
TEST_F(SkinManagerTest, UnknownSkinIdFallsBackToTheDefaultSkinWithAnErrorLine) {
  StartScene(true);
  EXPECT_EQ(skins->GetBallSkinWithId("B_DEFAULT_RED")->Id, "B_DEFAULT_RED");
  EXPECT_EQ(skins->GetBallSkinWithId("B_GONE")->Id, "B_DEFAULT_YELLOW");
  EXPECT_EQ(Errors("Unknown ball skin B_GONE: B_DEFAULT_YELLOW used"), 1);
  EXPECT_EQ(skins->GetCharacterSkinWithId("C_KNIGHT")->Id, "C_KNIGHT");
  EXPECT_EQ(skins->GetCharacterSkinWithId("C_GONE")->Id, "C_DEFAULT");
  EXPECT_EQ(Errors("Unknown character skin C_GONE: C_DEFAULT used"), 1);

  // A player who has chosen nothing yet gets the default quietly.
  logs.Clear();
  // An empty id stands for no choice and is not an error. The log was cleared just before, so the
  // count of 0 covers these two lookups and not the errors above.
  Player().BallSkinId = "";
  EXPECT_EQ(skins->GetLocalPlayerBallSkin()->Id, "B_DEFAULT_YELLOW");
  EXPECT_EQ(skins->GetCharacterSkinWithId("")->Id, "C_DEFAULT");
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);

  // A saved skin taken out of the catalogue.
  Player().BallSkinId = "B_GONE";
  EXPECT_EQ(skins->GetLocalPlayerBallSkin()->Id, "B_DEFAULT_YELLOW");
  EXPECT_EQ(Errors("Unknown ball skin B_GONE: B_DEFAULT_YELLOW used"), 1);
}

// The same call draws on the towers here. C_KNIGHT, which is valid in the old variant, is unknown
// in this one and gives T_CLASSIC.
TEST_F(SkinManagerTest, NewVariantCharacterIsTheTowersAndFallsBackToTheDefaultTowers) {
  StartScene(false);
  const auto speed = skins->GetCharacterSkinWithId("T_SPEED");
  EXPECT_EQ(speed->Id, "T_SPEED");
  // Compares pointers: the character is the very object the tower holds, not a copy with the same
  // id.
  EXPECT_EQ(speed, skins->GetTowerWithId("T_SPEED")->CharacterParams());
  EXPECT_EQ(speed->Prefab.name(), "Speed Character");
  EXPECT_EQ(skins->GetCharacterSkinWithId("C_KNIGHT")->Id, "T_CLASSIC");
  EXPECT_EQ(Errors("Unknown character skin C_KNIGHT: T_CLASSIC used"), 1);
}

// A trial id, while not empty, wins over the chosen one without overwriting it, so clearing it
// brings B_DEFAULT_RED back. The equipped T_SPEED shows that the old variant does not recolour the
// ball by tower.
TEST_F(SkinManagerTest, OldVariantPlaysTheTrialSkinUntilItIsCleared) {
  StartScene(true);
  Player().BallSkinId = "B_DEFAULT_RED";
  Hub().AbilitySaveState.State.TowerAbility = "T_SPEED";
  EXPECT_EQ(skins->GetLocalPlayerBallSkin()->Id, "B_DEFAULT_RED");
  Player().BallSkinIdTrial = "B_DICE";
  EXPECT_EQ(skins->GetLocalPlayerBallSkin()->Id, "B_DICE");
  Player().BallSkinIdTrial.clear();
  EXPECT_EQ(skins->GetLocalPlayerBallSkin()->Id, "B_DEFAULT_RED");
}

TEST_F(SkinManagerTest, NewVariantBallSkinTakesTheColourOfTheEquippedTower) {
  StartScene(false);
  Player().BallSkinId = "B_DEFAULT_RED";
  Hub().AbilitySaveState.State.TowerAbility = "T_SPEED";
  const auto first = skins->GetLocalPlayerBallSkin();
  const auto second = skins->GetLocalPlayerBallSkin();
  // Each call builds a new skin object, so callers must not compare these by pointer.
  EXPECT_NE(first, second);
  // The recoloured ball carries the default skin's id although B_DEFAULT_RED is chosen: the
  // tower's colour replaces the choice.
  EXPECT_EQ(first->Id, "B_DEFAULT_YELLOW");
  EXPECT_EQ(first->Prefab.name(), "Plain Ball");
  const TowerParameters& speed = *skins->GetTowerWithId("T_SPEED");
  EXPECT_EQ(first->Color.mainColor, speed.TowerColor.mainColor);
  EXPECT_EQ(first->Color.shadowColor, speed.TowerColor.shadowColor);
  ASSERT_NE(first->Color.darkMaterial, nullptr);
  EXPECT_EQ(first->Color.darkMaterial->color(), speed.TowerColor.shadowColor);

  // With the default tower, or a tower that no power has, the chosen colour.
  for (const char* tower : {"T_CLASSIC", "T_GONE"}) {
    Hub().AbilitySaveState.State.TowerAbility = tower;
    // Here the catalogue's own object comes back, so pointers can be compared. T_CLASSIC does so
    // quietly, and T_GONE adds the one error line counted below.
    EXPECT_EQ(skins->GetLocalPlayerBallSkin(), skins->GetBallSkinWithId("B_DEFAULT_RED")) << tower;
  }
  EXPECT_EQ(Errors("Unknown tower T_GONE: chosen colour used"), 1);
}

TEST_F(SkinManagerTest, StartBuildsTheColourMaterialsFromTheScenesBaseMaterial) {
  auto* colors = engine::GameObject::Create("ColorManager")->AddComponent<ColorManager>();
  colors->defaultMaterial = std::make_shared<engine::Material>("Player");
  // A value that serves as a marker. Finding 0.5 on the dark material later shows that it was
  // derived from this base and not created blank.
  colors->defaultMaterial->SetFloat("_Arc2", 0.5f);
  StartScene(true);
  for (const auto& skin : parameters->BallSkinParameters) {
    const ColorData& color = skin->Color;
    ASSERT_NE(color.material, nullptr) << skin->Id;
    EXPECT_EQ(color.material->color(), color.mainColor) << skin->Id;
    EXPECT_EQ(color.darkMaterial->color(), color.shadowColor) << skin->Id;
    EXPECT_EQ(color.material->name, "Player");
    EXPECT_EQ(color.darkMaterial->GetFloat("_Arc2"), 0.5f);
  }
  // Building again replaces the materials and leaves the base as it was.
  const auto before = colors->defaultColor.material;
  // The base must still be white after two rounds. Had a colour been set on the base itself
  // instead of on a copy, it would show here.
  colors->InitializeColor(colors->defaultColor);
  EXPECT_NE(colors->defaultColor.material, before);
  EXPECT_EQ(colors->defaultMaterial->color(), engine::Color::white);
}

}  // namespace
}  // namespace brelmoss
