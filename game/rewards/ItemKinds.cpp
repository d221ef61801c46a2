/*
 * Applies claimed items to the player's records: currency to the balance, fragments to the ability
 * list, land pieces to the building inventory. Each claim does nothing when Records returns null.
 */
#include "game/rewards/ItemKinds.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

void CurrencyItemParameters::OnClaim(int quantity) {
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  CurrencySaveData& currency = records->CurrencySaveState.State;
  ABTestManager* abTests = ABTestManager::Instance();
  // Without a test manager the new variant's branch applies, and there the amount is also added to
  // MoneyToLoad.
  if (abTests && abTests->OldVersion()) {
    currency.Currency += quantity;
  } else {
    currency.HardCurrency += quantity;
    currency.MoneyToLoad += quantity;
  }
  records->CurrencySaveState.SetDirty();
  engine::Debug::Log("Receiving currency " + std::to_string(quantity));
}

void FragmentItemParameters::OnClaim(int quantity) {
  if (!ability) {
    engine::Debug::LogError("Fragment item " + Id + " names no power; nothing granted");
    return;
  }
  NakamaPlayerData* records = Records(quantity);
  if (!records) return;
  AbilitySaveData& abilities = records->AbilitySaveState.State;
  // A known power only gains fragments, 7 plus 5 making 12, and its new flag is untouched. An
  // unknown one is added with the flag set, which ClaimContents clears after the screen has been
  // built.
  if (AbilitySaveData::Data* owned = abilities.GetAbility(ability->Id)) {
    owned->FragmentCount += quantity;
  } else {
    abilities.AddNewAbility({ability->Id, 0, quantity, true});
  }
  records->AbilitySaveState.SetDirty();
}

void GroundItemParameters::OnClaim(int quantity) {
  if (NakamaPlayerData* records = Records(quantity)) records->BuildingSaveData.State.AddToInventory(Id, quantity);
}

}  // namespace brelmoss
