/*
 * Looks up shop sheet rows by id and sells them along one of two paths, chosen by the row's Inapp
 * flag. Real-money rows are only handed to the store here, while gem rows are paid, granted and
 * reported in one call. Every lookup reads the table that Start fetches, so Start fills it before
 * it asks the screen to build its list.
 */
#include "game/shop/ShopManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/builder/BuilderManager.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ChestManager.h"
#include "game/shop/UIShopManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void ShopManager::Start() {
  _shopDatas = DataManager::GetAll<RCM_Shop>();
  if (!_shopDatas) engine::Debug::LogError("ShopManager: the shop sheet is not loaded; the shop stays empty");
  if (UIShopManager* ui = UIShopManager::Instance()) ui->InitShop();
}

// Null covers both an unknown id and a sheet that is not loaded, and both are logged here, so
// callers just return.
const RCM_Shop* ShopManager::Row(const std::string& id) const {
  const RCM_Shop* row = _shopDatas ? _shopDatas->Find(id) : nullptr;
  if (!row) engine::Debug::LogError("ShopManager: no shop row " + id);
  return row;
}

void ShopManager::GenericPurchaseBundle(const std::string& id) {
  const RCM_Shop* row = Row(id);
  if (!row) return;
  if (row->Inapp())
    PurchaseBundle(id);
  else
    PurchaseWithInGameMoney(id);
}

void ShopManager::PurchaseBundle(const std::string& bundleId) { platform::Ombrixkit::Purchase(bundleId); }

// A count of zero or less adds nothing: counts of 2, 0 and 1 give two wood chests and one gold.
void ShopManager::BuyChests(ChestManager& chests, const RCM_Shop& row) {
  using ChestType = LootboxParameters::ChestType;
  for (int i = 0; i < row.Chest1(); ++i) chests.BuyChest(ChestType::WOOD);
  for (int i = 0; i < row.Chest2(); ++i) chests.BuyChest(ChestType::SILVER);
  for (int i = 0; i < row.Chest3(); ++i) chests.BuyChest(ChestType::GOLD);
}

void ShopManager::PurchaseWithInGameMoney(const std::string& bundleId) {
  const RCM_Shop* row = Row(bundleId);
  if (!row) return;
  ChestManager* chests = ChestManager::Instance();
  if (!chests) {
    // Paying now would lose the chests: nothing opens them without the chest manager.
    engine::Debug::LogError("ShopManager: no chest manager; " + bundleId + " is not sold");
    return;
  }
  // Payment is the last step that can refuse, so a refused one leaves no chest and no event
  // behind.
  if (!BuilderManager::Pay(row->Hardcurrency_price())) return;
  BuyChests(*chests, *row);
  platform::Ombrixkit::TrackCustomEvent(
      "ShopPurchase_Currency",
      {{"bundleId", bundleId}, {"price", static_cast<std::int64_t>(row->Hardcurrency_price())}});
  // Asked once, after all the row's chests are recorded.
  chests->CheckOpeningRequests(false);
}

std::string ShopManager::GetDisplayPrice(const std::string& bundleId) const {
  const RCM_Shop* row = Row(bundleId);
  if (!row) return {};
  return row->Inapp() ? platform::Ombrixkit::GetLocalizedProductPrice(bundleId) : GetPriceForInGameBundle(bundleId);
}

std::string ShopManager::GetPriceForInGameBundle(const std::string& bundleId) const {
  const RCM_Shop* row = Row(bundleId);
  return row ? std::to_string(row->Hardcurrency_price()) : std::string();
}

// With duplicate ids the first entry wins, even if its sprite is null.
std::shared_ptr<engine::Sprite> ShopManager::GetSpriteForItem(const std::string& Id) const {
  auto found = std::find_if(references.Icons.begin(), references.Icons.end(),
                            [&Id](const ShopIcon& icon) { return icon.Id == Id; });
  return found == references.Icons.end() ? nullptr : found->Sprite;
}

}  // namespace brelmoss
