#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/PersistentManager.h"
#include "game/shop/IAPParameters.h"
#include "platform/sdk/PurchaseDelegate.h"

namespace brelmoss {

class IAPItemParameters;

// The old variant's purchase delegate: it receives the store's results in any scene and grants the
// bought catalogue item through its claim, with a loading overlay while the store works, a
// thank-you popup and an error popup. Its overlays live on its own persistent canvas.
class IAPManager : public PersistentManager<IAPManager>, public platform::IPurchaseDelegate {
 public:
  // The shop catalogue (designer asset).
  std::shared_ptr<IAPParameters> Parameters;
  // The thank-you popup, parked above the screen's top edge.
  engine::Ref<engine::RectTransform> PopupContainer;
  engine::Ref<engine::CanvasGroup> LoadingContainer;
  engine::Ref<engine::RectTransform> ErrorContainer;
  engine::Ref<engine::Text> ErrorText;

  // Registers with the store as the purchase delegate, in the old variant only. Called once when
  // the A/B values are applied.
  void Initialize();

  // The overlay fades in over 0.3 s; HideLoading fades it out and hides it.
  void ShowLoading();
  void HideLoading();
  // Slides down from the top, stays 3 s, slides back up.
  void ShowThankYou();
  // "Purchase Error" and the reason's name, for 1.5 s.
  void ShowErrorMessage(platform::PurchaseFailureReason reason);

  void OnInitializeSuccess() override;
  void OnInitializeFailure(platform::InitializationFailureReason reason) override;
  // The welcome bundle, the refill or a gem pack is claimed, with a thank-you; then the home's
  // shop is rebuilt. A product the catalogue does not sell is logged and grants nothing.
  void OnPurchaseComplete(const std::string& productId) override;
  void OnPurchaseFailure(const std::string& productId, platform::PurchaseFailureReason reason,
                         const std::string& transactionId) override;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnPersistentAwake() override;
  void OnDestroy() override;

 private:
  // Claims the catalogue item sold as `productId`; false when there is none.
  bool Claim(const std::string& productId) const;
};

}  // namespace brelmoss
