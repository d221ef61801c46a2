#include "game/shop/PurchaseManager.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_Shop.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/ui/UIManager.h"
#include "game/match/ui/UIPopupQuickRefill.h"
#include "game/rewards/ChestManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPreferences.h"
#include "game/shop/UIShopManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void PurchaseManager::Awake() { DontDestroyOnLoad(gameObject()); }

void PurchaseManager::OnDestroySpecific() {
  // The store must not call a delegate that is gone.
  platform::Ombrixkit::UnregisterPurchaseDelegate(*this);
}

void PurchaseManager::Initialize() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  // Without an A/B manager the code default, the new variant, holds.
  if (!abTests || !abTests->OldVersion()) platform::Ombrixkit::RegisterPurchaseDelegate(*this);
}

void PurchaseManager::Purchase(const std::string& bundleId) { platform::Ombrixkit::Purchase(bundleId); }

void PurchaseManager::OnPurchaseComplete(const std::string& productId) {
  // The lookup logs a product the sheet does not know.
  std::shared_ptr<const RCM_Shop> row = DataManager::GetElement<RCM_Shop>(productId);
  if (!row) return;
  if (row->Gems() > 0) {
    if (NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
      hub->CurrencySaveState.State.HardCurrency += row->Gems();
      hub->CurrencySaveState.SetDirty();
    } else {
      engine::Debug::LogError("PurchaseManager: no player data; the gems of " + productId + " are lost");
    }
  }
  // Marked before the list is rebuilt, so the bundle just bought is not offered again.
  if (productId == ShopManager::WelcomeBundleId) engine::PlayerPrefs::SetInt(ShopPreferences::WelcomePackBought, 1);
  if (UIShopManager* shop = UIShopManager::Instance()) shop->InitShop();
  ChestManager* chests = ChestManager::Instance();
  if (chests) {
    ShopManager::BuyChests(*chests, *row);
  } else if (row->Chest1() + row->Chest2() + row->Chest3() > 0) {
    engine::Debug::LogError("PurchaseManager: no chest manager; the chests of " + productId + " are lost");
  }
  platform::Ombrixkit::TrackCustomEvent(
      "ShopPurchase_IAP", {{"bundleId", productId}, {"price", static_cast<std::int64_t>(row->Dollar_price())}});
  if (chests) chests->CheckOpeningRequests(false);
  // A pack bought from a match's quick refill takes its popup back to the coins.
  if (UIManager* match = UIManager::Instance(); match && match->QuickRefillPopup) match->QuickRefillPopup->OnGemBought();
}

}  // namespace brelmoss
