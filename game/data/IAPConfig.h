#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brelmoss {

// The shop block of the server config object: prices and quantities of the shop, the welcome bundle
// and the in-match refill. A missing block or key keeps the defaults below.
struct IAPConfig {
  // A quantity per product or lootbox-pack id.
  struct BundleConfig {
    std::string bundleId;
    int quantity = 0;

    template <class V>
    void Visit(V& v) {
      v("bundleId", bundleId);
      v("quantity", quantity);
    }
  };

  int WelcomeBundleHardCurrency = 10;
  int WelcomeBundleSoftCurrency = 10;
  // Seconds the welcome bundle stays on offer after PlayerSaveData.FirstEventTime.
  std::int64_t WelcomeBundleDuration = 100000;
  // Gems a paid coin refill takes in a match.
  int RefillCoinPrice = 10;
  // Match coins a refill gives.
  int RefillCoinQuantity = 500;
  // Gems per gem-pack product id (the refill product included); empty unless the server gives it.
  std::vector<BundleConfig> CurrencyBundles;
  // Gem price per lootbox-pack id; empty unless the server gives it.
  std::vector<BundleConfig> LootboxPrices;

  template <class V>
  void Visit(V& v) {
    v("WelcomeBundleHardCurrency", WelcomeBundleHardCurrency);
    v("WelcomeBundleSoftCurrency", WelcomeBundleSoftCurrency);
    v("WelcomeBundleDuration", WelcomeBundleDuration);
    v("RefillCoinPrice", RefillCoinPrice);
    v("RefillCoinQuantity", RefillCoinQuantity);
    v("CurrencyBundles", CurrencyBundles);
    v("LootboxPrices", LootboxPrices);
  }

  // The quantity of the first CurrencyBundles entry with that id; 0 when there is none.
  int GetBundleQuantity(const std::string& bundleId) const;
  // The quantity of the first LootboxPrices entry with that id; 1 when there is none.
  int GetLootboxPrice(const std::string& bundleId) const;
};

}  // namespace brelmoss
