#pragma once

#include <string>

namespace platform {

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

// Why a purchase did not complete.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown,
};

// The reason's name ("UserCancelled"), the text the game shows to the player.
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// Receives the store's results. Ombrixkit calls it on the main thread, at the start of a frame.
class IPurchaseDelegate {
 public:
  virtual void OnInitializeSuccess() = 0;
  virtual void OnInitializeFailure(InitializationFailureReason reason) = 0;
  virtual void OnPurchaseComplete(const std::string& productId) = 0;
  // `transactionId` is empty when the store refused the purchase before starting a transaction.
  virtual void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason,
                                 const std::string& transactionId) = 0;

 protected:
  ~IPurchaseDelegate() = default;
};

}  // namespace platform
