/*
 * Passes each SDK request on to the shared panels, which queue it and keep the callback until the
 * player answers.
 */
#include "main/OverlayPolicy.h"

namespace brelmoss {

void OverlayPolicy::ShowInterstitial(std::function<void()> finished) {
  // An interstitial's caller is told only that it ended, so the watched flag is dropped.
  _panels->ShowAdvert(false, [finished = std::move(finished)](bool) { finished(); });
}

void OverlayPolicy::ShowRewardedVideo(std::function<void(bool watched)> finished) {
  _panels->ShowAdvert(true, std::move(finished));
}

void OverlayPolicy::Purchase(const platform::StoreProduct& product,
                             std::function<void(platform::PurchaseAnswer)> finished) {
  _panels->ShowPurchase(product, std::move(finished));
}

void OverlayPolicy::ShowPrivacyConsentSettings(std::function<void()> closed) {
  _panels->ShowPrivacyConsent(std::move(closed));
}

}  // namespace brelmoss
