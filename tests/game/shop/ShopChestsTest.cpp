// What the new shop's chests do: bought with gems, taken free every four hours, or granted by a
// store purchase, they open over the shop one after another.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/home/ChipManager.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPreferences.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using brelmoss::ChestManager;
using brelmoss::ChipManager;
using brelmoss::ShopManager;

// The tests press real shop buttons, step the engine, then compare gems, the opening screen, the
// chests still to open and the analytics log. StartShop has to come first, because OpeningScreen
// and View reach objects that the loaded scene provides.
class ShopChestsTest : public ShopFixture {
 protected:
  static brelmoss::HomeUILootboxCollect& OpeningScreen() {
    return *ChestManager::Instance()->References.LootboxCollect;
  }
  int PendingChests() const { return ChestManager::PendingShopChests(Hub().LootboxSaveState.State); }
};

TEST_F(ShopChestsTest, AChestIsBoughtWithEnoughGemsAndOpensAtOnce) {
  StartShop();
  // The silver chest costs 60 gems.
  Gems() = 55;
  // With 55 gems against a price of 60 the press must change nothing: no gems taken, no chest
  // shown, no event sent.
  View("Chest2")->ON_CLICK_PURCHASE();
  Step();
  EXPECT_EQ(Gems(), 55);
  EXPECT_FALSE(OpeningScreen().Showing());
  EXPECT_TRUE(Events().empty());

  Gems() = 70;
  // Now 70 - 60 leaves 10. The spend is logged before the purchase, and both events carry the same
  // 60.
  View("Chest2")->ON_CLICK_PURCHASE();
  Step();
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(OpeningScreen().Showing());
  EXPECT_EQ(PendingChests(), 0) << "the opened chest leaves the record";
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0], R"(Spend {"quantity":60,"remaining":10})");
  EXPECT_EQ(Events()[1], R"(ShopPurchase_Currency {"bundleId":"Chest2","price":60})");
}

TEST_F(ShopChestsTest, TheFreeChestOpensAndItsTimerStarts) {
  StartShop();
  ASSERT_TRUE(ChipManager::Instance()->HasChip(ChipManager::FreeChestChip));
  brelmoss::UIShopElement& chest = *View(ShopManager::FreeChestId);
  chest.ON_CLICK_OPEN();
  Step();
  EXPECT_TRUE(OpeningScreen().Showing());
  EXPECT_FALSE(ChipManager::Instance()->HasChip(ChipManager::FreeChestChip));
  EXPECT_FALSE(Shown(chest.references.OpenButton));
  EXPECT_TRUE(Shown(chest.references.TimerButton));
  EXPECT_EQ(TextOf(chest.references.TimerText), "03:59:59");
  // The exact text can be compared because the device clock does not move during the test, so the
  // stored opening time is still "now".
  EXPECT_EQ(engine::PlayerPrefs::GetString(brelmoss::ShopPreferences::LastFreeChestOpen, ""), DateFromNow(0));
  EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopChestsTest, AStorePurchaseInTheShopOpensItsChestsOneAfterAnother) {
  StartShop();
  // The welcome bundle: 500 gems, a silver and a gold chest.
  View(ShopManager::WelcomeBundleId)->ON_CLICK_PURCHASE();
  // The scripted store pays a frame after the press, so this purchase needs more steps than the
  // gem purchase above.
  Step(3);
  EXPECT_EQ(Gems(), 500);
  EXPECT_TRUE(OpeningScreen().Showing());
  EXPECT_EQ(OpeningScreen().AutoOpeningRequestCount(), 1);
  // Of the two chests in the bundle one has been requested and is on screen, which leaves 2 - 1 =
  // 1 in the record.
  EXPECT_EQ(PendingChests(), 1);
  EXPECT_EQ(Events().back(), R"(ShopPurchase_IAP {"bundleId":"com.tarvelk.brelmoss.iap.welcomebundle2","price":5})");
}

}  // namespace
}  // namespace shop_test
