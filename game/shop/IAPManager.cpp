/*
 * Turns store results into granted items and shows the player how a purchase went. The shop raises
 * the loading overlay and asks the store; the answer arrives in OnPurchaseComplete or
 * OnPurchaseFailure, and both lower the overlay. A completed purchase is matched to a catalogue
 * item by product id, claimed and thanked for, and then the home's shop is rebuilt. Each overlay
 * stops its running tweens before starting new ones, so a repeated call starts over.
 */
#include "game/shop/IAPManager.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/match/ui/UIGame.h"
#include "game/match/ui/UIIAPPopup.h"
#include "game/match/ui/UIManager.h"
#include "game/shop/HomeUIShop.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// Shared by the overlay's fades, the thank-you slide and the error popup's unfolding.
constexpr float SlideSeconds = 0.3f;
// The thank-you popup's anchored heights: parked above the top edge, shown just below it.
constexpr float ThankYouParked = 70.0f;
constexpr float ThankYouShown = -35.0f;

}  // namespace

void IAPManager::OnPersistentAwake() { engine::Debug::Log("IAPManager Register"); }

void IAPManager::OnDestroy() {
  // The store must not call a delegate that is gone.
  platform::Ombrixkit::UnregisterPurchaseDelegate(*this);
}

// Without an A/B test manager, or outside the old variant, nothing is registered and no store
// results arrive here.
void IAPManager::Initialize() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  if (abTests && abTests->OldVersion()) platform::Ombrixkit::RegisterPurchaseDelegate(*this);
}

void IAPManager::ShowLoading() {
  engine::CanvasGroup* overlay = LoadingContainer.get();
  if (!overlay) return;
  // A HideLoading still fading would switch the overlay off when it ends, so it is stopped before
  // the overlay is shown.
  engine::Tweens::Kill(overlay);
  overlay->gameObject()->SetActive(true);
  overlay->SetAlpha(0.0f);
  engine::DOFade(overlay, 1.0f, SlideSeconds);
}

// The overlay stays active through the fade and is switched off only when it ends. The callback
// holds a checked Ref, since the overlay may be gone by then.
void IAPManager::HideLoading() {
  engine::CanvasGroup* overlay = LoadingContainer.get();
  if (!overlay) return;
  engine::Tweens::Kill(overlay);
  engine::Ref<engine::GameObject> object = overlay->gameObject();
  engine::DOFade(overlay, 0.0f, SlideSeconds).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void IAPManager::ShowThankYou() {
  engine::RectTransform* popup = PopupContainer.get();
  if (!popup) return;
  engine::Tweens::Kill(popup);
  popup->gameObject()->SetActive(true);
  // Set back to the parked height each time, so a popup caught halfway by a second purchase slides
  // in from the top again.
  popup->SetAnchoredPosition({0.0f, ThankYouParked});
  engine::Ref<engine::GameObject> object = popup->gameObject();
  // The steps run one after another: 0.3 s down, 3 s still, 0.3 s up, so the object is switched
  // off after about 3.6 s.
  engine::Tweens::CreateSequence()
      .Append(engine::DOAnchorPosY(popup, ThankYouShown, SlideSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(3.0f)
      .Append(engine::DOAnchorPosY(popup, ThankYouParked, SlideSeconds).SetEase(engine::Ease::InBack))
      .OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

// The text is set before the popup is looked up, so it changes even when there is no popup to
// show.
void IAPManager::ShowErrorMessage(platform::PurchaseFailureReason reason) {
  if (engine::Text* text = ErrorText.get()) text->SetText(std::string("Purchase Error\n") + platform::ToString(reason));
  engine::RectTransform* popup = ErrorContainer.get();
  if (!popup) return;
  engine::Tweens::Kill(popup);
  popup->gameObject()->SetActive(true);
  // Starts flat, with no height, and unfolds vertically: 0.3 s open, 1.5 s shown, 0.3 s closed,
  // about 2.1 s in all.
  popup->SetLocalScale({1.0f, 0.0f, 1.0f});
  engine::Ref<engine::GameObject> object = popup->gameObject();
  engine::Tweens::CreateSequence()
      .Append(engine::DOScaleY(popup, 1.0f, SlideSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(1.5f)
      .Append(engine::DOScaleY(popup, 0.0f, SlideSeconds).SetEase(engine::Ease::InBack))
      .OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

void IAPManager::OnInitializeSuccess() { engine::Debug::Log("IAPManager OnInitializeSuccess"); }

void IAPManager::OnInitializeFailure(platform::InitializationFailureReason /*reason*/) {}

// Tries the welcome bundle, then the refill, then the gem packs, and claims the first match only.
// Lootbox packs are not searched, because HomeUIShop sells them for gems without the store; their
// ids would return false here.
bool IAPManager::Claim(const std::string& productId) const {
  if (!Parameters) return false;
  if (EarlyBundleParameters* welcome = Parameters->earlyBundleItem.get(); welcome && welcome->Id == productId) {
    welcome->OnClaim(0);
    return true;
  }
  if (QuickInGameRefillItemParameters* refill = Parameters->inGameQuickRefillItem.get();
      refill && refill->Id == productId) {
    refill->OnClaim(0);
    // The match's refill popup that asked for it closes.
    if (UIGame* game = UIManager::Game(); game && game->references.iapPopup)
      game->references.iapPopup->OnRefillPurchased();
    return true;
  }
  for (const auto& pack : Parameters->currencyPackBundles) {
    if (!pack || pack->Id != productId) continue;
    const NakamaPlayerData* hub = NakamaPlayerData::Instance();
    // The amount comes from the player hub's config, not from the pack. Without a hub the pack is
    // claimed with 0.
    pack->OnClaim(hub ? hub->Config.IAP.GetBundleQuantity(productId) : 0);
    return true;
  }
  return false;
}

void IAPManager::OnPurchaseComplete(const std::string& productId) {
  // The overlay goes first, whatever the claim brings, so it cannot stay up over the result.
  HideLoading();
  if (Claim(productId)) {
    ShowThankYou();
  } else {
    // The store took the payment for something the catalogue does not sell: say so, and thank nobody.
    engine::Debug::LogError("IAPManager: no catalogue item for the purchased product " + productId +
                            "; nothing granted");
  }
  // Runs after the claim so that the rebuilt rows and gem count read the state it left. Outside
  // the home scene, with no HomeManager, there is no shop to rebuild.
  if (HomeManager* home = HomeManager::Instance(); home && home->references.shop) home->references.shop->RefreshShop();
}

// Claims nothing and leaves the shop's rows as they are, since a failed purchase changes neither.
void IAPManager::OnPurchaseFailure(const std::string& /*productId*/, platform::PurchaseFailureReason reason,
                                   const std::string& /*transactionId*/) {
  ShowErrorMessage(reason);
  HideLoading();
}

// Parameters is an asset rather than a scene object, so it is not passed to the map.
void IAPManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(PopupContainer);
  map.Remap(LoadingContainer);
  map.Remap(ErrorContainer);
  map.Remap(ErrorText);
}

}  // namespace brelmoss
