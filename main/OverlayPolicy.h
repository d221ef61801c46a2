#pragma once

// The SDK policy of a windowed run: every advert, purchase and consent request becomes a panel
// the player answers (see OverlayPanels). The panels are shared with the window, which draws them
// and hands them the player's presses.

#include <memory>

#include "main/OverlayPanels.h"
#include "platform/sdk/OmbrixkitPolicy.h"

namespace brelmoss {

class OverlayPolicy : public platform::OmbrixkitPolicy {
 public:
  explicit OverlayPolicy(std::shared_ptr<OverlayPanels> panels) : _panels(std::move(panels)) {}

  // The player can always be shown a video and asked to pay.
  bool IsRewardedVideoAvailable() override { return true; }
  bool IsPurchasingAvailable() override { return true; }
  void ShowInterstitial(std::function<void()> finished) override;
  void ShowRewardedVideo(std::function<void(bool watched)> finished) override;
  void Purchase(const platform::StoreProduct& product, std::function<void(platform::PurchaseAnswer)> finished) override;
  void ShowPrivacyConsentSettings(std::function<void()> closed) override;

 private:
  std::shared_ptr<OverlayPanels> _panels;
};

}  // namespace brelmoss
