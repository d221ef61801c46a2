#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/AssetRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/LootboxParameters.h"
#include "game/shop/HomeUIShopItem.h"

namespace brelmoss {

// The old variant's shop, a sliding panel of the home scene: the welcome bundle, the gem packs
// (real money, the first purchase of each doubled) and the lootbox packs (gems, opened at once),
// and a second page with the drop rates of one lootbox. The rows are copies of a template laid
// out beside it.
class HomeUIShop : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The sliding panel.
    engine::Ref<engine::RectTransform> container;
    engine::Ref<HomeUIShopItem> itemPrefab;
    engine::Ref<engine::GameObject> shopContainer;
    engine::Ref<engine::GameObject> dropRatesContainer;
    engine::Ref<engine::Text> dropRatesText;
    engine::AssetRef<LootboxParameters> lootboxParameters;
    engine::Ref<engine::Text> gemText;
  };

  EditorReferences references;

  // Builds the rows from the catalogue and the drop rates, then hides the panel. Called when the
  // home scene starts and by RefreshShop.
  void Initialize();
  // The panel slides up with the product page.
  void Show();
  void Hide();
  void CALLBACK_BUTTON_Close();
  void CALLBACK_BUTTON_OnShowDropRates();
  void CALLBACK_BUTTON_OnCloseDropRates();
  // Lootbox packs are paid here; everything else goes to the store.
  void Purchase(const std::shared_ptr<IAPItemParameters>& parameters);
  // With enough gems, the pack's price is taken and its lootbox opens at once; otherwise nothing.
  void PurchaseLootbox(LootboxIAPItemParameters& pack);
  // The rows and the gem count built again, the panel shown.
  void RefreshShop();
  HomeUIShopItem* AddShopItem(const std::shared_ptr<IAPItemParameters>& parameters);

  // The drop-rate lines of a lootbox: each fragment entry's power name and its share of the
  // weights of all entries, "{name} - {share:0.00}%", one a line.
  static std::string DropRates(const LootboxParameters& lootbox);
  const std::vector<engine::Ref<HomeUIShopItem>>& CurrentItems() const { return _currentItems; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  void UpdateGems();

  std::vector<engine::Ref<HomeUIShopItem>> _currentItems;
};

}  // namespace brelmoss
