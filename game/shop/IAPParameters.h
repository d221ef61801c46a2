#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "game/rewards/IAPItemParameters.h"

namespace brelmoss {

// The old shop's catalogue, a designer asset: the welcome bundle, the paid coin refill of a match,
// the gem packs and the lootbox packs, in the order the shop lists them.
class IAPParameters {
 public:
  static constexpr const char* AssetId = "shop/IAPParameters";

  // Product id prefixes; nothing reads them.
  std::string IAPPrefix = "com.tarvelk.brelmoss.iap";
  std::string LootboxPrefix;
  engine::AssetRef<EarlyBundleParameters> earlyBundleItem;
  engine::AssetRef<QuickInGameRefillItemParameters> inGameQuickRefillItem;
  std::vector<engine::AssetRef<HardCurrencyPackItemParameters>> currencyPackBundles;
  std::vector<engine::AssetRef<LootboxIAPItemParameters>> lootboxPackBundles;

  template <class V>
  void Visit(V& v) {
    v("IAPPrefix", IAPPrefix);
    v("LootboxPrefix", LootboxPrefix);
    v("earlyBundleItem", earlyBundleItem);
    v("inGameQuickRefillItem", inGameQuickRefillItem);
    v("currencyPackBundles", currencyPackBundles);
    v("lootboxPackBundles", lootboxPackBundles);
  }

  // The packaged catalogue; null, with an error line, when it does not load.
  static std::shared_ptr<IAPParameters> LoadPackaged();
};

}  // namespace brelmoss
