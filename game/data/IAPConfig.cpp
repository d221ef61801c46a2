#include "game/data/IAPConfig.h"

#include <algorithm>

namespace brelmoss {

namespace {

std::optional<int> FindQuantity(const std::optional<std::vector<IAPConfig::BundleConfig>>& bundles,
                                const std::string& bundleId) {
  if (!bundles) return std::nullopt;
  auto found = std::find_if(bundles->begin(), bundles->end(),
                            [&](const IAPConfig::BundleConfig& bundle) { return bundle.bundleId == bundleId; });
  if (found == bundles->end()) return std::nullopt;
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
