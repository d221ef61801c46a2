/*
 * Looks up shop quantities and prices by id, with a different fallback for each list.
 */
#include "game/data/IAPConfig.h"

#include <algorithm>
#include <optional>

namespace brelmoss {

namespace {

// An empty optional keeps a missing id apart from a stored 0: a lootbox price entry of 0 gives 0,
// while an absent id gives 1.
std::optional<int> FindQuantity(const std::vector<IAPConfig::BundleConfig>& bundles, const std::string& bundleId) {
  auto found = std::find_if(bundles.begin(), bundles.end(),
                            [&](const IAPConfig::BundleConfig& bundle) { return bundle.bundleId == bundleId; });
  if (found == bundles.end()) return std::nullopt;
  return found->quantity;
}

}  // namespace

int IAPConfig::GetBundleQuantity(const std::string& bundleId) const {
  return FindQuantity(CurrencyBundles, bundleId).value_or(0);
}

int IAPConfig::GetLootboxPrice(const std::string& bundleId) const {
  return FindQuantity(LootboxPrices, bundleId).value_or(1);
}

}  // namespace brelmoss
