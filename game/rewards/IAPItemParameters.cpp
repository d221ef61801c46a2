/*
 * Carries out shop purchases by changing the player's records and marking the touched save parts
 * dirty. Items that change gems ask Records first and stop, with nothing changed, when it returns
 * null. Lootbox packs go through ClaimContents instead, and the welcome bundle ends by claiming
 * such a pack.
 */
#include "game/rewards/IAPItemParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/app/GameReferences.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ContentsClaim.h"

namespace brelmoss {

void HardCurrencyPackItemParameters::OnClaim(int quantity) {
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  CurrencySaveData& currency = records->CurrencySaveState.State;
  currency.HardCurrency += quantity;
  // The purchase is looked up before Buy records it, so only the first one doubles: a quantity of
  // 100 gives 200 gems then and 100 on later purchases.
  if (!records->PlayerSaveData.State.HasBought(Id)) {
    currency.HardCurrency += quantity;
    records->PlayerSaveData.State.Buy(Id);
    records->PlayerSaveData.SetDirty();
  }
  records->CurrencySaveState.SetDirty();
}

void LootboxIAPItemParameters::OnClaim(int) {
  // Only an unset lootbox stops the claim. A missing screen does not, since ClaimContents accepts
  // null and still grants the items.
  if (!Lootbox) {
    engine::Debug::LogError("Lootbox pack " + Id + " names no lootbox; nothing opened");
    return;
  }
  // The screen waits switched off until it shows.
  ClaimContents(Lootbox->OpenLootbox(), engine::Object::FindObjectOfType<OldLootboxOpeningScreen>(true));
}

void EarlyBundleParameters::OnClaim(int quantity) {
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  CurrencySaveData& currency = records->CurrencySaveState.State;
  currency.HardCurrency += records->Config.IAP.WelcomeBundleHardCurrency;
  currency.Currency += records->Config.IAP.WelcomeBundleSoftCurrency;
  records->CurrencySaveState.SetDirty();
  records->PlayerSaveData.State.Buy(Id);
  records->PlayerSaveData.SetDirty();
  // The pack ignores the 0. Without a pack the bundle still gives its gems and stars.
  if (lootbox) lootbox->OnClaim(0);
}

void QuickInGameRefillItemParameters::OnClaim(int quantity) {
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  const IAPConfig& shop = records->Config.IAP;
  CurrencySaveData& currency = records->CurrencySaveState.State;
  currency.HardCurrency += shop.GetBundleQuantity(Id);
  // With 3 gems held, 50 from the product and a price of 60, this leaves -7, which the check below
  // raises to 0.
  currency.HardCurrency -= shop.RefillCoinPrice;
  // A shop configuration that gives the refill product fewer gems than the refill costs must not
  // leave the player owing gems.
  if (currency.HardCurrency < 0) {
    engine::Debug::LogError("Refill " + Id + " costs more gems than its product gives; gems kept at 0");
    currency.HardCurrency = 0;
  }
  records->CurrencySaveState.SetDirty();
  if (Player* player = GameReferences::LocalPlayer.get()) {
    player->AddCoins(shop.RefillCoinQuantity);
  } else {
    engine::Debug::LogWarning("Refill " + Id + ": no match is running, so no coins were given");
  }
}

}  // namespace brelmoss
