/*
 * Checks the effect of OnClaim for each kind of item on currencies, purchases, land pieces, match
 * coins and lootbox slots. A test makes its records through Records, adjusts their config or state
 * where the case needs it, claims an item, and reads the same records back. Logged messages are
 * checked too, since some outcomes, such as a refill without a match, are reported only there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/GameReferences.h"
#include "game/rewards/IAPItemParameters.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/LootboxItemParameters.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace {

using namespace brelmoss;

// Gives a fresh item with nothing but its id set. A test whose item needs more, such as a lootbox
// item, fills in the rest before claiming.
template <class T>
std::shared_ptr<T> Item(const std::string& id) {
  auto item = std::make_shared<T>();
  item->Id = id;
  return item;
}

class ItemClaimTest : public testing_support::PlayerDataFixture {
 protected:
  // The variant is fixed in CreateApp, before the hub exists, and one step runs before the records
  // are handed out. The reference belongs to the hub, so callers keep it only for the length of
  // their test.
  NakamaPlayerData& Records(bool oldVersion) {
    CreateApp(oldVersion);
    NakamaPlayerData& records = CreateHub();
    Step();
    return records;
  }
};

// The parameter is the oldVersion flag, so each test of this suite runs once per variant.
class CurrencyClaimTest : public ItemClaimTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CurrencyClaimTest, GivesStarsInTheOldVariantAndGemsToCountUpInTheNew) {
  const bool oldVersion = GetParam();
  NakamaPlayerData& records = Records(oldVersion);
  Item<CurrencyItemParameters>("CURRENCY")->OnClaim(100);
  const CurrencySaveData& currency = records.CurrencySaveState.State;
  EXPECT_EQ(currency.Currency, oldVersion ? 100 : 0);
  EXPECT_EQ(currency.HardCurrency, oldVersion ? 0 : 100);
  // In the new variant the same 100 is also noted as still to be counted up, beside the balance
  // that already holds it.
  EXPECT_EQ(currency.MoneyToLoad, oldVersion ? 0 : 100);
  EXPECT_TRUE(records.CurrencySaveState.IsDirty());
  EXPECT_TRUE(logs.ContainsLog("Receiving currency 100"));
}

INSTANTIATE_TEST_SUITE_P(BothVariants, CurrencyClaimTest, ::testing::Bool());

TEST_F(ItemClaimTest, AGemPackPaysDoubleOnlyTheFirstTime) {
  NakamaPlayerData& records = Records(true);
  auto pack = Item<HardCurrencyPackItemParameters>("com.tarvelk.brelmoss.iap.gems50");
  pack->OnClaim(50);
  // The first purchase pays 2 x 50 = 100. The second finds the id among the bought ones and pays
  // 50, which makes 150.
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 100);
  EXPECT_TRUE(records.PlayerSaveData.State.HasBought(pack->Id));
  pack->OnClaim(50);
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 150);
}

TEST_F(ItemClaimTest, LandPiecesGoToTheBuilderInventoryAndMaterialsChangeNothing) {
  NakamaPlayerData& records = Records(false);
  Item<GroundItemParameters>("ground")->OnClaim(3);
  // The claim of a material leaves no entry at all in the inventory, not even one with a count of
  // zero.
  Item<MaterialItemParameters>("wood")->OnClaim(5);
  EXPECT_EQ(records.BuildingSaveData.State.BuildingInventory.at("ground"), 3);
  EXPECT_TRUE(records.BuildingSaveData.IsDirty());
  EXPECT_EQ(records.BuildingSaveData.State.BuildingInventory.count("wood"), 0u);
}

TEST_F(ItemClaimTest, TheWelcomeBundleGivesTheConfiguredCurrenciesAndIsRecordedAsBought) {
  NakamaPlayerData& records = Records(true);
  auto bundle = Item<EarlyBundleParameters>("com.tarvelk.brelmoss.iap.welcome");
  // The claimed quantity is 1 while 10 of each currency arrive, so the amounts are the bundle's
  // and not the claim's.
  bundle->OnClaim(1);
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 10);
  EXPECT_EQ(records.CurrencySaveState.State.Currency, 10);
  EXPECT_TRUE(records.PlayerSaveData.State.HasBought(bundle->Id));
}

TEST_F(ItemClaimTest, ARefillTakesItsPriceAfterTheProductsGemsAndNeverLeavesGemsBelowZero) {
  NakamaPlayerData& records = Records(true);
  records.Config.IAP.CurrencyBundles = {{"com.tarvelk.brelmoss.iap.refill", 10}};
  records.CurrencySaveState.State.HardCurrency = 3;
  Item<QuickInGameRefillItemParameters>("com.tarvelk.brelmoss.iap.refill")->OnClaim(1);
  // 3 held + 10 from the product - 10 for the refill = 3. Taking the price first would have met a
  // balance of only 3.
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 3);
  EXPECT_TRUE(logs.ContainsWarning("Refill com.tarvelk.brelmoss.iap.refill: no match is running"));

  // With no bundle configured the product gives 0 gems, so 3 + 0 - 10 would be -7; the balance
  // stops at 0 and an error is logged.
  records.Config.IAP.CurrencyBundles.clear();
  Item<QuickInGameRefillItemParameters>("com.tarvelk.brelmoss.iap.refill")->OnClaim(1);
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 0);
  EXPECT_TRUE(logs.ContainsError("costs more gems than its product gives"));
}

TEST_F(ItemClaimTest, ARefillGivesTheLocalMatchPlayerItsCoins) {
  NakamaPlayerData& records = Records(true);
  records.Config.IAP.CurrencyBundles = {{"refill", 10}};
  auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
  // The refill finds its receiver through this global reference; without it the claim only warns
  // that no match is running.
  GameReferences::LocalPlayer = player;
  Item<QuickInGameRefillItemParameters>("refill")->OnClaim(1);
  EXPECT_EQ(player->Coins, 500);
  // The 10 gems of the product pay exactly for the refill, so the balance is back at 0 while the
  // coins stay with the player.
  EXPECT_EQ(records.CurrencySaveState.State.HardCurrency, 0);
}

TEST_F(ItemClaimTest, LootboxUnitsFillTheLowestFreeUnlockedSlotsAndTheRestAreDropped) {
  NakamaPlayerData& records = Records(false);
  // One lock value per slot. With two worlds unlocked, the slots with locks 0 and 1 are open and
  // the one with lock 3 is not.
  records.Config.LootboxLevelLock = {0, 1, 3};
  records.ProgressionSaveState.State.UnlockedWorlds = {"W1", "W2"};
  LootboxSaveData& held = records.LootboxSaveState.State;
  held.Lootboxes.push_back({"L_WOOD", 0, false, 0, 1, 0, false});

  auto lootbox = std::make_shared<LootboxParameters>();
  lootbox->Id = "L_SILVER";
  auto item = Item<LootboxItemParameters>("LB_SILVER");
  item->World = 1;
  item->Lootbox = engine::AssetRef<LootboxParameters>("lootboxes/L_SILVER", lootbox);
  EXPECT_FALSE(LootboxItemParameters::SlotFull());
  // Slot 0 is taken, so only slot 1 is free: the first of the three units goes there and the other
  // two are lost.
  item->OnClaim(3);

  ASSERT_EQ(held.Lootboxes.size(), 2u);
  // This reference points into the held list, so it is read before the erase and the second claim
  // below change that list.
  const LootboxSaveData::Data& placed = held.Lootboxes[1];
  EXPECT_EQ(placed.LootboxId, "L_SILVER");
  EXPECT_EQ(placed.Slot, 1);
  EXPECT_EQ(placed.World, 1);
  EXPECT_FALSE(placed.FromShop);
  EXPECT_TRUE(placed.IsNew);
  EXPECT_EQ(placed.ClaimTime, 1700000000);
  EXPECT_TRUE(records.LootboxSaveState.IsDirty());
  // The third slot is locked, so the unlocked ones being taken means full.
  EXPECT_TRUE(LootboxItemParameters::SlotFull());

  // Opening the first slot frees it for the next lootbox.
  held.Lootboxes.erase(held.Lootboxes.begin());
  // The remaining lootbox keeps slot 1 and the new one is appended with slot 0. The order of the
  // list is therefore not the order of the slots.
  item->OnClaim(1);
  EXPECT_EQ(held.Lootboxes.back().Slot, 0);
}

TEST_F(ItemClaimTest, NoUnlockedSlotMeansFull) {
  NakamaPlayerData& records = Records(false);
  records.Config.LootboxLevelLock = {2, 3};
  records.ProgressionSaveState.State.UnlockedWorlds = {"W1"};
  EXPECT_TRUE(LootboxItemParameters::SlotFull());
  // Without any lock values there are no slots at all, which also counts as full.
  records.Config.LootboxLevelLock.clear();
  EXPECT_TRUE(LootboxItemParameters::SlotFull());
}

TEST_F(ItemClaimTest, AClaimWithoutPlayerDataIsRefusedWithALog) {
  // Only the app is created and no hub, so there are no records to grant to. The claim must log
  // and return, and the slot query answers full.
  CreateApp();
  Item<CurrencyItemParameters>("CURRENCY")->OnClaim(5);
  EXPECT_TRUE(logs.ContainsError("Cannot grant 5 x CURRENCY: no player data is loaded"));
  EXPECT_TRUE(LootboxItemParameters::SlotFull());
}

}  // namespace
