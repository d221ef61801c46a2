// The towers screen: opened on the equipped tower, equipping another in either variant.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/widgets/ScrollRect.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUITowers.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeUITowerSnapElement;
using brelmoss::HomeUITowers;

class TowersScreenTest : public HomeFixture {
 protected:
  static HomeUITowers& Towers() { return *Home().references.towers.get(); }
  // Works once the strip has been built, because the fallback takes the first tower. Tests
  // therefore call Show or open the screen first.
  static HomeUITowerSnapElement& Item(const std::string& id) {
    for (const auto& item : Towers().Items())
      if (item->Parameters()->Id == id) return *item;
    ADD_FAILURE() << "no tower " << id;
    return *Towers().Items().front();
  }
  static bool UseShown() { return Towers().references.useButton->activeSelf(); }
  static float ContentX() {
    return Towers().references.scrollView->GetComponent<engine::ScrollRect>()->content()->anchoredPosition().x;
  }
  // Returns the live ability state, so a test can change a level in place and see whether the
  // screen respects it.
  brelmoss::AbilitySaveData& Abilities() const { return Hub().AbilitySaveState.State; }
};

// Both variants' homes hold the screen.
class TowersScreenInVariantTest : public TowersScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(TowersScreenInVariantTest, TheFirstShowBuildsTheStripAndCentresTheEquippedTower) {
  const bool old = GetParam();
  StartHome(old);
  // The strip is built by the first showing. Code that reads Items before that finds an empty
  // list.
  ASSERT_TRUE(Towers().Items().empty()) << "nothing at the home's start builds the towers screen";
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenTowers();
  Step(6);
  ASSERT_EQ(Towers().Items().size(), 3u);
  // The equipped id is read from the save instead of being written out, so the check holds
  // whichever tower each variant starts with.
  const std::string equipped = Abilities().TowerAbility;
  const HomeUITowerSnapElement& item = Item(equipped);
  EXPECT_TRUE(item.references.selectedObject->activeSelf());
  EXPECT_EQ(item.references.nameText->text(), item.Parameters()->Name);
  EXPECT_FLOAT_EQ(ContentX(), static_cast<float>(-item.XPosition()));
  EXPECT_EQ(Towers().CurrentIndex(), item.Index());
  EXPECT_FALSE(UseShown());
  // A second opening builds nothing more.
  Towers().CALLBACK_BUTTON_Close();
  Step(6);
  EXPECT_FALSE(Towers().gameObject()->activeSelf());
  Towers().Show();
  // Show runs on a strip that already exists. Building it again would give six items instead of
  // three.
  EXPECT_EQ(Towers().Items().size(), 3u);
}

TEST_P(TowersScreenInVariantTest, UsingATowerNeverOwnedAddsItAtLevelOneAndEquipsIt) {
  const bool old = GetParam();
  StartHome(old);
  const engine::GameObject* character = Home().LocalCharacterSkin()->gameObject();
  Towers().Show();
  // Null means not owned. Checked first, so that the entry found later must come from the use
  // button.
  ASSERT_EQ(Abilities().GetAbility("T_SPEED"), nullptr);
  Towers().OnSelectSkin(Item("T_SPEED").Index());
  EXPECT_TRUE(UseShown());
  Towers().CALLBACK_BUTTON_OnUseSkin();
  // One frame lets the save be written before the stored record is parsed below.
  Step();
  EXPECT_EQ(Abilities().TowerAbility, "T_SPEED");
  ASSERT_NE(Abilities().GetAbility("T_SPEED"), nullptr);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 1);
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->FragmentCount, 0);
  EXPECT_TRUE(Item("T_SPEED").references.selectedObject->activeSelf());
  EXPECT_FALSE(UseShown());
  const auto saved = nlohmann::json::parse(StoredRecord(Storage().AbilityStorage));
  // Reads as one rule for both variants: the character object must change in the new one and stay
  // the same in the old one, where old is true.
  EXPECT_EQ(saved["TowerAbility"], "T_SPEED");
  // The new variant's home character is the tower's own; the old variant's is the chosen hero.
  EXPECT_EQ(Home().LocalCharacterSkin()->gameObject() != character, !old);

  // An owned tower keeps its entry as it is.
  Abilities().GetAbility("T_SPEED")->Level = 2;
  // Equipping T_CLASSIC in between makes the second use of T_SPEED a real switch. A level of 1 at
  // the end would mean that the entry had been made anew.
  Towers().OnSelectSkin(Item("T_CLASSIC").Index());
  Towers().CALLBACK_BUTTON_OnUseSkin();
  Towers().OnSelectSkin(Item("T_SPEED").Index());
  Towers().CALLBACK_BUTTON_OnUseSkin();
  EXPECT_EQ(Abilities().GetAbility("T_SPEED")->Level, 2);
}

// The parameter is true for the old variant. The generator turns it into a readable suffix, so a
// failure names the variant concerned.
INSTANTIATE_TEST_SUITE_P(Variants, TowersScreenInVariantTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Old" : "New"; });

TEST_F(TowersScreenTest, LookingAtATowerMarkedNewInTheInventoryMarksItSeen) {
  CreatePlayer(true);
  // The tower's id sits in the ball skin list with a usage of -1, which marks it as new. Selecting
  // the tower must find it there and set it to 0, or the notification count would stay up.
  Hub().InventorySaveState.State.BallSkins.push_back({"T_SPEED", -1});
  OpenHome();
  Towers().Show();
  Towers().OnSelectSkin(Item("T_SPEED").Index());
  EXPECT_EQ(Hub().InventorySaveState.State.GetSkinData("T_SPEED")->Usage, 0);
  EXPECT_EQ(Home().Notifications().BallSkins, 0);
}

}  // namespace
}  // namespace home_test
