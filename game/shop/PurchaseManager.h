#pragma once

#include <string>

#include "game/app/SingletonMB.h"
#include "platform/sdk/PurchaseDelegate.h"

namespace brelmoss {

// The new variant's purchase delegate: it receives the store's results in any scene (the home, the
// shop or a match) and survives scene loads from its wake on. A completed product grants what its
// shop sheet row gives at once.
class PurchaseManager : public SingletonMB<PurchaseManager>, public platform::IPurchaseDelegate {
 public:
  // Registers with the store as the purchase delegate, in the new variant only. Called once when
  // the A/B values are applied.
  void Initialize();
  // Starts a store purchase of the product; the result comes back here.
  void Purchase(const std::string& bundleId);

  void OnInitializeSuccess() override {}
  void OnInitializeFailure(platform::InitializationFailureReason /*reason*/) override {}
  // The row's gems, the shop list rebuilt (in the shop), the welcome bundle marked bought, its
  // chests, the purchase event "ShopPurchase_IAP", and the first pending chest opened. A product
  // without a row grants nothing.
  void OnPurchaseComplete(const std::string& productId) override;
  void OnPurchaseFailure(const std::string& /*productId*/, platform::PurchaseFailureReason /*reason*/,
                         const std::string& /*transactionId*/) override {}

 protected:
  void Awake() override;
  void OnDestroySpecific() override;
};

}  // namespace brelmoss
