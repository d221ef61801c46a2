/*
 * Ties the type names written in item assets to the classes that load them, one registration for
 * each pair of base class and item kind.
 */
#include "game/rewards/ItemTypes.h"

#include "engine/io/Assets.h"
#include "game/rewards/IAPItemParameters.h"
#include "game/rewards/ItemKinds.h"
#include "game/rewards/LootboxItemParameters.h"

namespace brelmoss {

void RegisterItemTypes() {
  using engine::Assets;
  // The string is what an asset gives as its "type". It has to stay as it is when a class is
  // renamed, or existing assets no longer match.
  Assets::RegisterType<ItemParameters, CurrencyItemParameters>("CurrencyItemParameters");
  Assets::RegisterType<ItemParameters, FragmentItemParameters>("FragmentItemParameters");
  Assets::RegisterType<ItemParameters, GroundItemParameters>("GroundItemParameters");
  Assets::RegisterType<ItemParameters, MaterialItemParameters>("MaterialItemParameters");
  Assets::RegisterType<ItemParameters, LootboxItemParameters>("LootboxItemParameters");
  Assets::RegisterType<ItemParameters, HardCurrencyPackItemParameters>("HardCurrencyPackItemParameters");
  Assets::RegisterType<ItemParameters, EarlyBundleParameters>("EarlyBundleParameters");
  Assets::RegisterType<ItemParameters, LootboxIAPItemParameters>("LootboxIAPItemParameters");
  Assets::RegisterType<ItemParameters, QuickInGameRefillItemParameters>("QuickInGameRefillItemParameters");
  // These four kinds are already registered under ItemParameters. The second entry is keyed by
  // IAPItemParameters, so that a reference typed to that base can find them too.
  Assets::RegisterType<IAPItemParameters, HardCurrencyPackItemParameters>("HardCurrencyPackItemParameters");
  Assets::RegisterType<IAPItemParameters, EarlyBundleParameters>("EarlyBundleParameters");
  Assets::RegisterType<IAPItemParameters, LootboxIAPItemParameters>("LootboxIAPItemParameters");
  Assets::RegisterType<IAPItemParameters, QuickInGameRefillItemParameters>("QuickInGameRefillItemParameters");
}

}  // namespace brelmoss
