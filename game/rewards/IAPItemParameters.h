#pragma once

#include <string>

#include "engine/io/AssetRef.h"
#include "game/rewards/ItemParameters.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// A shop catalogue item of the old variant; its Id is the store product id, and buying it claims it.
class IAPItemParameters : public ItemParameters {
 public:
  // What the item is priced in.
  enum class CurrencyType { Money = 0, HardCurrency = 1, SoftCurrency = 2 };

  std::string Title;
  // May hold placeholders.
  std::string Description;
  CurrencyType Currency = CurrencyType::Money;

  template <class V>
  void Visit(V& v) {
    ItemParameters::Visit(v);
    v("Title", Title);
    v("Description", Description);
    v("Currency", Currency);
  }
};

// A gem pack: `quantity` gems, twice over the first time the pack is bought.
class HardCurrencyPackItemParameters : public IAPItemParameters {
 public:
  // Shown by the old shop; "{X}" stands for the gems.
  std::string FirstTimeGemsDescription;

  template <class V>
  void Visit(V& v) {
    IAPItemParameters::Visit(v);
    v("FirstTimeGemsDescription", FirstTimeGemsDescription);
  }

  void OnClaim(int quantity) override;
};

// A lootbox pack: opens its lootbox at once and shows it on the home scene's old opening screen
// (when there is one). The quantity is not used.
class LootboxIAPItemParameters : public IAPItemParameters {
 public:
  engine::AssetRef<LootboxParameters> Lootbox;

  template <class V>
  void Visit(V& v) {
    IAPItemParameters::Visit(v);
    v("Lootbox", Lootbox);
  }

  void OnClaim(int quantity) override;
};

// The old variant's welcome bundle: the configured gems and stars, then its lootbox pack. The
// quantity is not used.
class EarlyBundleParameters : public IAPItemParameters {
 public:
  engine::AssetRef<LootboxIAPItemParameters> lootbox;

  template <class V>
  void Visit(V& v) {
    IAPItemParameters::Visit(v);
    v("lootbox", lootbox);
  }

  void OnClaim(int quantity) override;
};

// The old variant's paid coin refill in a match: the product's configured gems come in and the
// refill price goes out, then the local match player gets the refill's coins. The quantity is not used.
class QuickInGameRefillItemParameters : public IAPItemParameters {
 public:
  void OnClaim(int quantity) override;
};

}  // namespace brelmoss
