#include "game/shop/IAPManager.h"

#include "engine/core/Debug.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void IAPManager::OnPersistentAwake() { engine::Debug::Log("IAPManager Register"); }

void IAPManager::OnDestroy() {
  // The store must not call a delegate that is gone.
  platform::Ombrixkit::UnregisterPurchaseDelegate(*this);
}

void IAPManager::Initialize() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  if (abTests && abTests->OldVersion()) platform::Ombrixkit::RegisterPurchaseDelegate(*this);
}

void IAPManager::OnInitializeSuccess() { engine::Debug::Log("IAPManager OnInitializeSuccess"); }

void IAPManager::OnInitializeFailure(platform::InitializationFailureReason /*reason*/) {}

void IAPManager::OnPurchaseComplete(const std::string& /*productId*/) {}

void IAPManager::OnPurchaseFailure(const std::string& /*productId*/, platform::PurchaseFailureReason /*reason*/,
                                   const std::string& /*transactionId*/) {}

}  // namespace brelmoss
