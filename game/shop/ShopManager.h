#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/SingletonMB.h"
#include "game/config/RCM_Shop.h"
#include "game/config/SheetTable.h"

namespace brelmoss {

class ChestManager;

// The new shop's catalogue and purchases, in the scene "Shop": the rows of the shop sheet, sold for
// gems here or for real money through the store (whose results reach the PurchaseManager).
class ShopManager : public SingletonMB<ShopManager> {
 public:
  // The free chest, taken once every 4 hours.
  static constexpr const char* FreeChestId = "Chest1";
  // The welcome bundle, offered for 10 days from its first display and hidden once bought.
  static constexpr const char* WelcomeBundleId = "com.tarvelk.brelmoss.iap.welcomebundle2";

  struct ShopIcon {
    std::string Id;
    std::shared_ptr<engine::Sprite> Sprite;
  };
  struct EditorReferences {
    std::vector<ShopIcon> Icons;
  };

  EditorReferences references;

  // The shop sheet as read at scene start; null before.
  const std::shared_ptr<const SheetTable<RCM_Shop>>& ShopDatas() const { return _shopDatas; }

  // Real-money rows go to the store, gem rows are paid here.
  void GenericPurchaseBundle(const std::string& id);
  // Starts the store purchase of the product; the result arrives at the PurchaseManager.
  void PurchaseBundle(const std::string& bundleId);
  // Takes the row's gem price and grants its chests, which then open one after another; with too
  // few gems nothing happens. The row's gems are not granted by a gem purchase.
  void PurchaseWithInGameMoney(const std::string& bundleId);
  // The store's localised price for real-money rows, else the gem price as a number; empty for an
  // id the sheet does not hold.
  std::string GetDisplayPrice(const std::string& bundleId) const;
  std::string GetPriceForInGameBundle(const std::string& bundleId) const;
  // Adds the row's shop chests to the lootbox record: `chest1` wood, `chest2` silver and `chest3`
  // gold ones. They open when the chest manager is asked to (CheckOpeningRequests).
  static void BuyChests(ChestManager& chests, const RCM_Shop& row);
  // The sprite of the first icon with that id; null for none.
  std::shared_ptr<engine::Sprite> GetSpriteForItem(const std::string& Id) const;

 protected:
  // Reads the sheet, then builds the list.
  void Start() override;

 private:
  const RCM_Shop* Row(const std::string& id) const;
  std::shared_ptr<const SheetTable<RCM_Shop>> _shopDatas;
};

}  // namespace brelmoss
