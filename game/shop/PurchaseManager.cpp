#include "game/shop/PurchaseManager.h"

#include "game/config/ABTestManager.h"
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

void PurchaseManager::OnPurchaseComplete(const std::string& /*productId*/) {}

}  // namespace brelmoss
