#pragma once

#include <functional>

#include "platform/sdk/PurchaseDelegate.h"
#include "platform/sdk/StoreCatalogue.h"

namespace platform {

// How a store purchase ended, as the player (or a script) answered it.
struct PurchaseAnswer {
  bool Completed = false;
  PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;

  static PurchaseAnswer Complete() { return {true, PurchaseFailureReason::Unknown}; }
  static PurchaseAnswer Fail(PurchaseFailureReason reason) { return {false, reason}; }
};

// Answers what a real device would put in front of the player: adverts, store payments and the
// privacy-consent screen. Headless runs and tests use a scripted policy; the window shows panels.
//
// Each Show/Purchase call hands over an answer callback. The policy calls it exactly once, either
// inside the call or on any later frame (a panel waiting for a click); Ombrixkit ignores a second
// call and delivers the result to the game at the start of a later frame. A policy is used on the
// main thread only.
class OmbrixkitPolicy {
 public:
  virtual ~OmbrixkitPolicy() = default;

  virtual bool IsRewardedVideoAvailable() = 0;
  // False makes the store fail its start and refuse every purchase.
  virtual bool IsPurchasingAvailable() = 0;

  // `finished` is called when the advert is over, or at once when there is none to show.
  virtual void ShowInterstitial(std::function<void()> finished) = 0;
  // `finished(true)` when the video was watched to the end.
  virtual void ShowRewardedVideo(std::function<void(bool watched)> finished) = 0;
  virtual void Purchase(const StoreProduct& product, std::function<void(PurchaseAnswer)> finished) = 0;
  virtual void ShowPrivacyConsentSettings(std::function<void()> closed) = 0;
};

}  // namespace platform
