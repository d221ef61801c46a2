#pragma once

#include <string>

#include "game/app/SingletonMB.h"
#include "platform/sdk/PurchaseDelegate.h"

namespace brelmoss {

// The new variant's purchase delegate: it receives the store's results in any scene and survives
// scene loads from its wake on. The goods come with the new shop.
class PurchaseManager : public SingletonMB<PurchaseManager>, public platform::IPurchaseDelegate {
 public:
  // Registers with the store as the purchase delegate, in the new variant only. Called once when
  // the A/B values are applied.
  void Initialize();

  void OnInitializeSuccess() override {}
  void OnInitializeFailure(platform::InitializationFailureReason /*reason*/) override {}
  void OnPurchaseComplete(const std::string& productId) override;
  void OnPurchaseFailure(const std::string& /*productId*/, platform::PurchaseFailureReason /*reason*/,
                         const std::string& /*transactionId*/) override {}

 protected:
  void Awake() override;
  void OnDestroySpecific() override;
};

}  // namespace brelmoss
