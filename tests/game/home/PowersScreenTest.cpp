// The powers screen of the old variant's home: the order and looks of the powers, levelling with
// fragments and stars, its refusals, equipping the two ball powers, and the badge it recounts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUISubScreen.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::HomeUIPowerScrollItem;
using brelmoss::HomeUIPowers;

// Tests change the hub's data, redraw the screen with Show, pick a power with View and then press
// buttons by calling their callbacks. Show has to come before View, since opening the screen
// selects the first equipped power.
class PowersScreenTest : public HomeFixture {
 protected:
  // An old-variant player with the default powers (P_CONVERT and P_BOMB at level 1, equipped),
  // priced by `fragments` and `stars`.
  void Open(std::vector<int> fragments, std::vector<int> stars, int wallet) {
    // The player comes first because the hub holds the prices and the wallet, and both are set
    // before the home is opened on them.
    CreatePlayer(true);
    Hub().Config.AbilityFragmentCost = std::move(fragments);
    Hub().Config.AbilityStarCost = std::move(stars);
    Hub().CurrencySaveState.State.Currency = wallet;
    OpenHome();
  }
  static HomeUIPowers& Powers() { return *Home().references.powers.get(); }
  static const HomeUIPowers::EditorReferences& Refs() { return Powers().references; }
  static HomeUIPowerScrollItem& Item(const std::string& id) {
    for (const auto& item : Powers().Items())
      if (item->Parameters()->Id == id) return *item;
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // here and the first item returned to let the test go on.
    ADD_FAILURE() << "no power " << id;
    return *Powers().Items().front();
  }
  // The screen selects by position in its list, and that depends on which powers are owned, so the
  // index is looked up by id.
  static void View(const std::string& id) { Powers().OnSelectSkin(Item(id).Index()); }
  // An unset reference counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  static std::string LevelUpCaption() { return Refs().levelUpText.front()->text(); }
  brelmoss::AbilitySaveData& Abilities() const { return Hub().AbilitySaveState.State; }
  // Dereferences the entry, so the power must have one; tests that use P_FIRE add it to Abilities
  // first.
  brelmoss::AbilitySaveData::Data& Power(const std::string& id) const { return *Abilities().GetAbility(id); }
  int Stars() const { return Hub().CurrencySaveState.State.Currency; }
};

TEST_F(PowersScreenTest, OwnedPowersComeFirstAndAPowerWithoutEntryOffersNothingToPay) {
  Open({10, 20, 40}, {50, 100, 200}, 300);
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenPowers();
  Step(6);
  std::vector<std::string> order;
  for (const auto& item : Powers().Items()) order.push_back(item->Parameters()->Id);
  // P_FIRE has no entry in the player's save and so goes last.
  EXPECT_EQ(order, (std::vector<std::string>{"P_CONVERT", "P_BOMB", "P_FIRE"}));
  EXPECT_EQ(Powers().CurrentIndex(), 0) << "the screen opens on the first equipped power";
  EXPECT_EQ(Refs().starText->text(), "300");
  EXPECT_TRUE(Item("P_CONVERT").references.selectedObject->activeSelf());
  EXPECT_TRUE(Item("P_BOMB").references.selectedObject->activeSelf());
  EXPECT_EQ(Item("P_CONVERT").references.levelText->text(), "1");

  View("P_FIRE");
  EXPECT_FALSE(Item("P_FIRE").references.levelObject->activeSelf());
  EXPECT_EQ(Item("P_FIRE").references.itemIconImage->color(), brelmoss::HomeUISubScreen::LockedTint);
  EXPECT_EQ(Refs().ballNameText->text(), "Fire Ball");
  EXPECT_EQ(LevelUpCaption(), "UNLOCK");
  EXPECT_TRUE(Shown(Refs().lockedObject));
  EXPECT_FALSE(Shown(Refs().progressObject));
  // Without an entry both forms of the level-up button are hidden, the disabled one too, as there
  // is no progress to pay for.
  EXPECT_FALSE(Shown(Refs().levelUpButton));
  EXPECT_FALSE(Shown(Refs().levelUpDisabledButton));
  EXPECT_FALSE(Shown(Refs().useButton));
}

TEST_F(PowersScreenTest, TheDetailsFollowTheLevelThePricesAndTheWallet) {
  // An empty progress string means that no further level exists and the progress display is
  // hidden.
  struct Case {
    const char* name;
    int level;
    int fragments;
    int wallet;
    std::vector<int> fragmentCost;
    std::vector<int> starCost;
    std::string caption;
    std::string progress;
    float fill;
    bool locked, levelUp, levelUpDisabled, use;
    std::string levelText;
  };
  // Prices are indexed by the current level: level 0 pays 10 fragments and 50 stars, level 1 pays
  // 20 and 100. The star balance alone picks the button, so 4 of 10 fragments with 100 stars still
  // shows the active one, while 99 of 100 stars shows the disabled one. The fill stops at 1 for 25
  // of 20 and is 1 for 0 of 0. Levels end with the shorter list: with two star prices, level 2 is
  // already MAX.
  const Case cases[] = {
      {"fragments gathered, not unlocked", 0, 4, 100, {10, 20, 40}, {50, 100, 200}, "UNLOCK", "4 / 10", 0.4f, true, true,
       false, false, "0"},
      {"unlocked, stars short", 1, 25, 99, {10, 20, 40}, {50, 100, 200}, "UPGRADE", "25 / 20", 1.0f, false, false, true,
       true, "1"},
      {"a level that costs no fragments", 1, 0, 100, {10, 0, 40}, {50, 100, 200}, "UPGRADE", "0 / 0", 1.0f, false, true,
       false, true, "1"},
      {"the last level", 3, 7, 999, {10, 20, 40}, {50, 100, 200}, "UPGRADE", "", 0.0f, false, false, false, true, "MAX"},
      {"past the shorter star list", 2, 50, 999, {10, 20, 40}, {50, 100}, "UPGRADE", "", 0.0f, false, false, false, true,
       "MAX"},
  };
  // Opened without prices, as each case brings its own lists.
  Open({}, {}, 0);
  // The fields are id, level and fragments; level 0 is a power that is being collected but not yet
  // unlocked.
  Abilities().Abilities.push_back({"P_FIRE", 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hub().Config.AbilityFragmentCost = c.fragmentCost;
    Hub().Config.AbilityStarCost = c.starCost;
    Hub().CurrencySaveState.State.Currency = c.wallet;
    Power("P_FIRE") = {"P_FIRE", c.level, c.fragments};
    // Showing the screen again makes it read the prices, wallet and level just set.
    Powers().Show();
    View("P_FIRE");
    EXPECT_EQ(LevelUpCaption(), c.caption);
    EXPECT_EQ(Item("P_FIRE").references.levelText->text(), c.levelText);
    EXPECT_EQ(Shown(Refs().progressObject), !c.progress.empty());
    // Also guards the price lookup below: at level 3 of three prices the index would lie past the
    // end of the list.
    if (!c.progress.empty()) {
      EXPECT_EQ(Refs().progressText->text(), c.progress);
      EXPECT_FLOAT_EQ(Refs().progressImage->fillAmount(), c.fill);
      EXPECT_EQ(Refs().levelUpPriceText.front()->text(), std::to_string(c.starCost[static_cast<std::size_t>(c.level)]));
    }
    EXPECT_EQ(Shown(Refs().lockedObject), c.locked);
    EXPECT_EQ(Shown(Refs().levelUpButton), c.levelUp);
    EXPECT_EQ(Shown(Refs().levelUpDisabledButton), c.levelUpDisabled);
    EXPECT_EQ(Shown(Refs().useButton), c.use);
  }
}

TEST_F(PowersScreenTest, ALevelUpPaysFragmentsAndStarsAndRecountsTheBadge) {
  Open({10, 20, 40}, {50, 100, 200}, 120);
  // Level 1 to 2 costs 20 fragments and 100 stars, so 25 and 120 are enough and leave 5 and 20.
  Power("P_BOMB").FragmentCount = 25;
  // Changing the save directly does not touch the badge, so the recount is asked for here. After
  // the level-up below the test makes no such call and expects the screen to have done it.
  Home().UpdateSkinNotifications();
  const auto& menu = Home().references.mainUi->references;
  EXPECT_EQ(menu.powersBadgeCount->text(), "1");
  Powers().Show();
  View("P_BOMB");
  EXPECT_TRUE(Item("P_BOMB").references.isActionAvailableObject->activeSelf());

  Powers().CALLBACK_BUTTON_OnLevelUp();
  EXPECT_EQ(Power("P_BOMB").Level, 2);
  EXPECT_EQ(Power("P_BOMB").FragmentCount, 5);
  EXPECT_EQ(Stars(), 20);
  EXPECT_EQ(Refs().starText->text(), "20");
  EXPECT_EQ(Item("P_BOMB").references.levelText->text(), "2");
  EXPECT_FALSE(Item("P_BOMB").references.isActionAvailableObject->activeSelf());
  // The next price is the third of the list, 40 fragments and 200 stars, so the remaining 5 and 20
  // fall short of both.
  EXPECT_EQ(Refs().progressText->text(), "5 / 40");
  EXPECT_TRUE(Shown(Refs().levelUpDisabledButton)) << "200 stars for the next level";
  EXPECT_FALSE(menu.powersBadge->activeSelf());
  EXPECT_FALSE(Shown(Refs().insufficientFragmentsObject));
  // The new state is in the hub at once; the stored records are read after a step.
  Step();
  EXPECT_EQ(nlohmann::json::parse(StoredRecord(Storage().CurrencyStorage))["Currency"], 20);
  const auto abilities = nlohmann::json::parse(StoredRecord(Storage().AbilityStorage))["Abilities"];
  // The entry is compared as a whole and searched for anywhere in the list, so its position does
  // not matter.
  EXPECT_TRUE(std::find(abilities.begin(), abilities.end(),
                        nlohmann::json::parse(R"({"Id": "P_BOMB", "Level": 2, "FragmentCount": 5})")) != abilities.end());
}

// The button is drawn from the star balance, so the payment has to check both balances again when
// it is pressed.
TEST_F(PowersScreenTest, AShortBalanceAtTheMomentOfPayingChangesNothing) {
  struct Case {
    const char* name;
    int fragments;
    int walletAtPayment;
    bool notice;
  };
  // The price is 20 fragments and 100 stars: the first case lacks one fragment, the second has the
  // fragments but lacks one star. Both bring up the same notice.
  const Case cases[] = {
      {"too few fragments", 19, 500, true},
      {"stars spent since the button was drawn", 20, 99, true},
  };
  Open({10, 20, 40}, {50, 100, 200}, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Power("P_CONVERT") = {"P_CONVERT", 1, c.fragments};
    // Enough stars while the screen is drawn, so that the active button is there to press; the
    // balance for the payment is set after that.
    Hub().CurrencySaveState.State.Currency = 500;
    Powers().Show();
    View("P_CONVERT");
    ASSERT_TRUE(Shown(Refs().levelUpButton));
    Hub().CurrencySaveState.State.Currency = c.walletAtPayment;
    Powers().CALLBACK_BUTTON_OnLevelUp();
    EXPECT_EQ(Power("P_CONVERT").Level, 1);
    EXPECT_EQ(Power("P_CONVERT").FragmentCount, c.fragments);
    EXPECT_EQ(Stars(), c.walletAtPayment);
    EXPECT_EQ(Shown(Refs().insufficientFragmentsObject), c.notice);
    // The notice folds away after about 2.1 s.
    Step(19);
    // The two checks enclose the moment of closing: still visible after 19 steps, gone after 23.
    // The next case thus starts with the notice hidden.
    EXPECT_TRUE(Shown(Refs().insufficientFragmentsObject));
    Step(4);
    EXPECT_FALSE(Shown(Refs().insufficientFragmentsObject));
  }
}

// P_CONVERT is first and P_BOMB second. Putting P_BOMB first must not leave it in both slots, so
// P_CONVERT moves to the second.
TEST_F(PowersScreenTest, EquippingTheSecondPowerAsFirstSwapsTheTwo) {
  Open({10, 20, 40}, {50, 100, 200}, 0);
  // Owned at level 1, which is what makes a power available for use.
  Abilities().Abilities.push_back({"P_FIRE", 1, 0});
  Powers().Show();
  EXPECT_EQ(Refs().firstBallLabel->text(), "Convert Ball");
  View("P_BOMB");
  Powers().CALLBACK_BUTTON_OnUse();
  EXPECT_TRUE(Powers().IsChangingPower());
  // The slot buttons accept presses just while a power is being placed; once the choice is made
  // they are locked again.
  EXPECT_TRUE(Refs().firstAbilityButton->IsInteractable());
  EXPECT_TRUE(Shown(Refs().powerSelectObject));
  EXPECT_FALSE(Shown(Refs().powerDescriptionObject));
  Step(3);
  Powers().CALLBACK_BUTTON_OnSelectAsFirst();
  // The save changes immediately, whereas the labels are read after a few more steps.
  EXPECT_EQ(Abilities().FirstAbility, "P_BOMB");
  EXPECT_EQ(Abilities().SecondAbility, "P_CONVERT");
  EXPECT_FALSE(Powers().IsChangingPower());
  EXPECT_FALSE(Refs().firstAbilityButton->IsInteractable());
  // The slot has to be back at its resting position as soon as the choice is made, even though it
  // came three steps after the selection opened.
  EXPECT_EQ(Refs().firstAbilityContainer->localPosition(), engine::Vector3::zero);
  Step(6);
  EXPECT_EQ(Refs().firstBallLabel->text(), "Bomb Ball");
  EXPECT_EQ(Refs().secondBallLabel->text(), "Convert Ball");

  // Another power takes the second slot and leaves the first alone.
  View("P_FIRE");
  Powers().CALLBACK_BUTTON_OnUse();
  Powers().CALLBACK_BUTTON_OnSelectAsSecond();
  // P_FIRE was in neither slot, so nothing is swapped: it replaces P_CONVERT, which loses its
  // selected mark.
  EXPECT_EQ(Abilities().FirstAbility, "P_BOMB");
  EXPECT_EQ(Abilities().SecondAbility, "P_FIRE");
  EXPECT_TRUE(Item("P_FIRE").references.selectedObject->activeSelf());
  EXPECT_FALSE(Item("P_CONVERT").references.selectedObject->activeSelf());
  Step();
  const auto saved = nlohmann::json::parse(StoredRecord(Storage().AbilityStorage));
  EXPECT_EQ(saved["FirstAbility"], "P_BOMB");
  EXPECT_EQ(saved["SecondAbility"], "P_FIRE");
}

// The start panel stays open underneath while the powers are changed, and closing the powers
// screen has to give it back its place and its close button.
TEST_F(PowersScreenTest, ClosingGoesBackToTheLevelStartPanelThatOpenedIt) {
  Open({10}, {50}, 0);
  brelmoss::HomeUIStart& start = *Home().references.start.get();
  Home().references.mainUi->CALLBACK_BUTTON_StartGame();
  Step(8);
  start.CALLBACK_BUTTON_ChangePowers();
  EXPECT_TRUE(Powers().gameObject()->activeSelf());
  EXPECT_FALSE(start.references.closeButton->activeSelf());
  Step(8);
  // The panel has moved down to make room, by an amount that depends on whether it shows the
  // powers itself.
  EXPECT_FLOAT_EQ(start.references.container->anchoredPosition().y, start.ArePowersShown ? -310.0f : -210.0f);
  Powers().CALLBACK_BUTTON_Close();
  Step(8);
  EXPECT_FALSE(Powers().gameObject()->activeSelf());
  // Closing the powers screen must not close the panel as well.
  EXPECT_TRUE(start.IsOpen);
  EXPECT_TRUE(start.references.closeButton->activeSelf());
  EXPECT_FLOAT_EQ(start.references.container->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace home_test
