// The old variant's shop panel on the home scene, its purchase delegate, and the drop rates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/home/HomeUIMain.h"
#include "game/match/balls/BallParameters.h"
#include "game/rewards/ItemKinds.h"
#include "game/shop/HomeUIShop.h"
#include "game/shop/IAPManager.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using brelmoss::HomeUIShop;
using brelmoss::HomeUIShopItem;
using brelmoss::IAPManager;

// The old shop sells the id without a final 2; the one ending in 2 is used below as a product its
// catalogue lacks.
constexpr const char* kWelcome = "com.tarvelk.brelmoss.iap.welcomebundle";

class OldShopTest : public ShopFixture {
 protected:
  static HomeUIShop& Shop() { return *Home().references.shop; }
  static IAPManager& Store() { return *IAPManager::Instance(); }
  // The rows shown, by id.
  static std::vector<std::string> ShownRows() {
    // Inactive rows are skipped, so an expired bundle is missing here although Row still finds it.
    std::vector<std::string> ids;
    for (const auto& row : Shop().CurrentItems())
      if (row && row->gameObject()->activeSelf()) ids.push_back(row->Parameters()->Id);
    return ids;
  }
  // The power fragments and land pieces the player holds.
  int Units() const {
    // One total over both kinds lets a test see that a lootbox gave something without knowing what
    // was drawn.
    int units = 0;
    for (const auto& ability : Hub().AbilitySaveState.State.Abilities) units += ability.FragmentCount;
    for (const auto& [id, count] : Hub().BuildingSaveData.State.BuildingInventory) units += count;
    return units;
  }
  // Finds a row whether it is shown or not; nullptr means that the list holds no row for the id.
  // Tests look rows up again after a purchase or a refresh, because the list may have been
  // rebuilt.
  static HomeUIShopItem* Row(const std::string& id) {
    for (const auto& row : Shop().CurrentItems())
      if (row && row->Parameters()->Id == id) return row.get();
    return nullptr;
  }
};

TEST_F(OldShopTest, TheShopListsTheWelcomeBundleTheGemPacksAndTheLootboxPacks) {
  PrepareOld();
  // The offer runs for 100,000 seconds from the first event. With 100 gone, 99,900 remain: 86,400
  // + 3 * 3600 + 45 * 60, the "1d 3h 45mn 0s" expected below.
  Hub().PlayerSaveData.State.FirstEventTime = backend.serverTime - 100;
  OpenOldShop();
  EXPECT_TRUE(Shop().gameObject()->activeSelf());
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{kWelcome, kPouch, "com.tarvelk.brelmoss.iap.currencypack2.1",
                                                   "com.tarvelk.brelmoss.iap.currencypack2.2", "IAP_LB_WOOD",
                                                   "IAP_LB_SILVER", "IAP_LB_GOLD"}));
  const HomeUIShopItem& welcome = *Row(kWelcome);
  EXPECT_EQ(TextOf(welcome.references.descriptionText), "10 gems, 10 stars\nand a gold chest");
  EXPECT_EQ(TextOf(welcome.references.priceMoneyText), "$2.99");
  EXPECT_EQ(TextOf(welcome.references.timerText), "1d 3h 45mn 0s");

  const HomeUIShopItem& pouch = *Row(kPouch);
  EXPECT_EQ(TextOf(pouch.references.titleText), "Pouch of Gems");
  EXPECT_EQ(TextOf(pouch.references.descriptionText), "50 gems\nFirst purchase: 50 more!");
  EXPECT_TRUE(Shown(pouch.references.FirstTimeBonusObject));
  EXPECT_TRUE(Shown(pouch.references.priceMoneyObject));
  EXPECT_FALSE(Shown(pouch.references.priceHardCurrencyObject));
  // A pack the server does not price costs 1 gem.
  EXPECT_EQ(TextOf(Row("IAP_LB_WOOD")->references.priceHardCurrencyText), "20");
  EXPECT_EQ(TextOf(Row("IAP_LB_GOLD")->references.priceHardCurrencyText), "1");
  EXPECT_TRUE(Shown(Row("IAP_LB_GOLD")->references.priceHardCurrencyObject));
}

TEST_F(OldShopTest, TheWelcomeBundleIsGoneOnceBoughtOrOnceItsTimeIsUp) {
  PrepareOld();
  // A new record's first event time is 0, long past.
  OpenOldShop();
  // An expired bundle still has its row, only inactive, whereas a bought one has no row at all, as
  // the end of this test shows.
  ASSERT_NE(Row(kWelcome), nullptr);
  EXPECT_FALSE(Row(kWelcome)->gameObject()->activeSelf());

  // Leaves 2 of the offer's 100,000 seconds, so moving the server time on by 2 ends it exactly.
  // The refresh is needed because the save state is changed behind the panel's back.
  Hub().PlayerSaveData.State.FirstEventTime = backend.serverTime - 99'998;
  Shop().RefreshShop();
  Step();
  EXPECT_EQ(TextOf(Row(kWelcome)->references.timerText), "2s");
  backend.serverTime += 2;
  Step();
  EXPECT_FALSE(Row(kWelcome)->gameObject()->activeSelf());

  Hub().PlayerSaveData.State.Buy(kWelcome);
  // The offer is given its full time again, so only the purchase can explain the missing row.
  Hub().PlayerSaveData.State.FirstEventTime = backend.serverTime;
  Shop().RefreshShop();
  Step();
  EXPECT_EQ(Row(kWelcome), nullptr);
}

TEST_F(OldShopTest, CountdownsReadInDaysHoursMinutesAndSeconds) {
  // The text starts at the largest unit that is not zero and then prints every smaller one, even
  // at 0: 60 gives "1mn 0s", not "1mn". Numbers are not padded, unlike the new shop's clock.
  const std::pair<std::int64_t, const char*> cases[] = {{86400 + 2 * 3600 + 3 * 60 + 4, "1d 2h 3mn 4s"},
                                                        {3600 + 2 * 60 + 3, "1h 2mn 3s"},
                                                        {62, "1mn 2s"},
                                                        {5, "5s"},
                                                        {86400, "1d 0h 0mn 0s"},
                                                        {3600, "1h 0mn 0s"},
                                                        {60, "1mn 0s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HomeUIShopItem::CountdownText(seconds), text) << seconds;
}

TEST_F(OldShopTest, AGemPackBoughtForTheFirstTimeGivesTwiceItsGems) {
  PrepareOld();
  OpenOldShop();
  Row(kPouch)->CALLBACK_BUTTON_OnPurchase();
  Step();
  // Checked after a single step, while the purchase is still pending; the gems are looked at three
  // steps later.
  EXPECT_TRUE(Store().LoadingContainer->gameObject()->activeSelf());
  Step(3);
  // The pack's 50 gems and the first purchase bonus of 50.
  EXPECT_EQ(Gems(), 100);
  EXPECT_TRUE(Hub().PlayerSaveData.State.HasBought(kPouch));
  EXPECT_TRUE(Store().PopupContainer->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(Shop().references.gemText), "100");
  // The rebuilt row has lost its bonus.
  EXPECT_EQ(TextOf(Row(kPouch)->references.descriptionText), "50 gems");
  EXPECT_FALSE(Shown(Row(kPouch)->references.FirstTimeBonusObject));
  Step(10);
  EXPECT_FALSE(Store().LoadingContainer->gameObject()->activeSelf());

  // The second purchase must use the rebuilt row. It adds just the plain 50, taking 100 to 150.
  Row(kPouch)->CALLBACK_BUTTON_OnPurchase();
  Step(4);
  EXPECT_EQ(Gems(), 150);
}

TEST_F(OldShopTest, ALootboxPackIsPaidWithGemsAndOpensAtOnce) {
  PrepareOld();
  OpenOldShop();
  // Five short of the price of 20, so the purchase is refused and the balance stays as it was.
  Gems() = 15;
  Row("IAP_LB_WOOD")->CALLBACK_BUTTON_OnPurchase();
  Step();
  EXPECT_EQ(Gems(), 15);

  // Enough this time: 30 - 20 leaves 10. The units are counted after the refused attempt, so the
  // gain can come from this purchase alone.
  Gems() = 30;
  const int before = Units();
  Row("IAP_LB_WOOD")->CALLBACK_BUTTON_OnPurchase();
  Step();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(TextOf(Shop().references.gemText), "10");
  // Its draws went into the records: power fragments or land pieces.
  EXPECT_GT(Units(), before);
}

TEST_F(OldShopTest, AProductTheCatalogueDoesNotSellIsLoggedWithoutThanks) {
  PrepareOld();
  OpenOldShop();
  // The delegate is called directly here, so the loading screen is raised by hand to check that an
  // unknown product still takes it down.
  Store().ShowLoading();
  Store().OnPurchaseComplete("com.tarvelk.brelmoss.iap.welcomebundle2");
  Step(10);
  EXPECT_TRUE(
      logs.ContainsError("no catalogue item for the purchased product com.tarvelk.brelmoss.iap.welcomebundle2"));
  EXPECT_FALSE(Store().PopupContainer->gameObject()->activeSelf());
  EXPECT_FALSE(Store().LoadingContainer->gameObject()->activeSelf());
  EXPECT_EQ(Gems(), 0);
}

TEST_F(OldShopTest, AFailedPurchaseShowsItsReasonAndHidesTheLoading) {
  PrepareOld();
  OpenOldShop();
  Store().ShowLoading();
  Store().OnPurchaseFailure(kPouch, platform::PurchaseFailureReason::UserCancelled, "t-1");
  // Five steps in, the error is up and the loading gone. After 25 more the message has closed by
  // itself, as nothing in the test dismisses it.
  Step(5);
  EXPECT_TRUE(Store().ErrorContainer->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(Store().ErrorText), "Purchase Error\nUserCancelled");
  EXPECT_FALSE(Store().LoadingContainer->gameObject()->activeSelf());
  Step(25);
  EXPECT_FALSE(Store().ErrorContainer->gameObject()->activeSelf());
  EXPECT_EQ(Gems(), 0);
}

TEST_F(OldShopTest, TheWelcomeBundleCompletedAwayFromHomeGrantsItsChestWithoutAScreen) {
  PrepareOld();
  // Leaves the shop panel out of the test: the grant has to work on the save records from the
  // match scene.
  engine::SceneManager::LoadScene("Game");
  Step(2);
  const int before = Units();
  platform::Ombrixkit::Purchase(kWelcome);
  Step(3);
  // The three parts of the bundle are checked in turn: the chest through the units, then 10 gems,
  // then 10 stars, which are held in Currency.
  EXPECT_GT(Units(), before);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Hub().CurrencySaveState.State.Currency, 10);
  EXPECT_TRUE(Hub().PlayerSaveData.State.HasBought(kWelcome));
}

TEST_F(OldShopTest, ClosingTheShopBringsTheMenuBack) {
  PrepareOld();
  OpenOldShop();
  // Drop rates and shop list replace each other inside the same panel, so opening one has to hide
  // the other.
  Shop().CALLBACK_BUTTON_OnShowDropRates();
  EXPECT_TRUE(Shown(Shop().references.dropRatesContainer));
  EXPECT_FALSE(Shown(Shop().references.shopContainer));
  Shop().CALLBACK_BUTTON_OnCloseDropRates();
  EXPECT_TRUE(Shown(Shop().references.shopContainer));
  Shop().CALLBACK_BUTTON_Close();
  Step(5);
  EXPECT_FALSE(Shop().gameObject()->activeSelf());
}

// Builds a lootbox from pairs of name and weight, kept in the order given, which is also the order
// of the lines in the text. A name makes a fragment of a power so called, and a null name makes a
// land piece. Weights go in as they are and need not add up to 1 or 100.
std::shared_ptr<brelmoss::LootboxParameters> Lootbox(const std::vector<std::pair<const char*, float>>& entries) {
  auto lootbox = std::make_shared<brelmoss::LootboxParameters>();
  for (const auto& [name, weight] : entries) {
    std::shared_ptr<brelmoss::ItemParameters> item;
    if (name) {
      auto power = std::make_shared<brelmoss::BallParameters>();
      power->Name = name;
      auto fragment = std::make_shared<brelmoss::FragmentItemParameters>();
      // The path is made up from the name, and the power itself is handed over with it.
      fragment->ability = engine::AssetRef<brelmoss::AbilityParameters>(std::string("powers/") + name, power);
      item = fragment;
    } else {
      item = std::make_shared<brelmoss::GroundItemParameters>();
    }
    lootbox->PossibleContent.push_back({{engine::AssetRef<brelmoss::ItemParameters>("items/x", item), 1}, weight});
  }
  return lootbox;
}

// A share is the weight over the sum of all weights: 3 of 3 + 1 is 75%. In the second case the
// land piece counts in the sum of 4 but gets no line, so the printed shares add up to 75%.
TEST(DropRatesTest, EachFragmentShowsItsShareOfAllTheWeights) {
  EXPECT_EQ(HomeUIShop::DropRates(*Lootbox({{"Convert Ball", 3}, {"Bomb Ball", 1}})),
            "Convert Ball - 75.00%\nBomb Ball - 25.00%");
  // A land piece has no power to name; it still takes its share.
  EXPECT_EQ(HomeUIShop::DropRates(*Lootbox({{"Convert Ball", 1}, {nullptr, 1}, {"Fire Ball", 2}})),
            "Convert Ball - 25.00%\nFire Ball - 50.00%");
  // When every weight is 0 the sum is 0 too, and the text must still read 0.00% rather than the
  // result of a division by zero.
  EXPECT_EQ(HomeUIShop::DropRates(*Lootbox({{"Convert Ball", 0}, {"Fire Ball", 0}})),
            "Convert Ball - 0.00%\nFire Ball - 0.00%");
  // A lootbox with no content gives an empty text.
  EXPECT_EQ(HomeUIShop::DropRates(*Lootbox({})), "");
}

}  // namespace
}  // namespace shop_test
