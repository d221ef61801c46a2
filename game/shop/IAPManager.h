#pragma once

#include <string>

#include "game/app/PersistentManager.h"
#include "platform/sdk/PurchaseDelegate.h"

namespace brelmoss {

// The old variant's purchase delegate: it receives the store's results in any scene. The goods and
// the shop's overlays come with the old shop.
class IAPManager : public PersistentManager<IAPManager>, public platform::IPurchaseDelegate {
 public:
  // Registers with the store as the purchase delegate, in the old variant only. Called once when
  // the A/B values are applied.
  void Initialize();

  void OnInitializeSuccess() override;
  void OnInitializeFailure(platform::InitializationFailureReason reason) override;
  void OnPurchaseComplete(const std::string& productId) override;
  void OnPurchaseFailure(const std::string& productId, platform::PurchaseFailureReason reason,
                         const std::string& transactionId) override;

 protected:
  void OnPersistentAwake() override;
  void OnDestroy() override;
};

}  // namespace brelmoss
