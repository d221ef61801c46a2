/*
 * Offers a coin refill and switches between two ways to pay for it. Show plays the opening and
 * hands over to ShowOffer, which compares the saved gems with the price and leaves one of the two
 * buttons on. The refill button settles at once from the saved gems; the buy button only starts a
 * store purchase, and OnRefillPurchased closes the popup later. Both ways end in Hide, whose
 * _isClosing flag blocks further taps until the next Show.
 */
#include "game/match/ui/UIIAPPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/GameReferences.h"
#include "game/app/PopIn.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/Player.h"
#include "game/match/ui/UIRefillPurchase.h"
#include "game/rewards/IAPItemParameters.h"
#include "game/shop/IAPManager.h"
#include "game/shop/IAPParameters.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

constexpr float kBackgroundAlpha = 40.0f / 255.0f;

// Hands out a copy on each call, default-built without player data, so callers need no null test.
IAPConfig Shop() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->Config.IAP : IAPConfig{};
}

}  // namespace

void UIIAPPopup::Show() {
  gameObject()->SetActive(true);
  _isClosing = false;
  if (engine::Image* background = references.backgroundImage.get()) {
    // A fade left over from Hide would otherwise run on and switch the reopened popup off at its
    // end.
    engine::Tweens::Kill(background);
    background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::DOFade(background, kBackgroundAlpha, 0.5f);
  }
  if (engine::RectTransform* container = references.container.get()) {
    PopIn(*container, 0.3f).SetEase(engine::Ease::OutBack);
  }
  ShowOffer();
}

void UIIAPPopup::ShowOffer() {
  const IAPConfig shop = Shop();
  const int gems = UIRefillPurchase::Gems();
  if (references.currencyText) references.currencyText->SetText(std::to_string(gems));
  if (references.descriptionText)
    references.descriptionText->SetText("Refill " + std::to_string(shop.RefillCoinQuantity) + " coins for " +
                                        std::to_string(shop.RefillCoinPrice) + " gems?");
  // Gems equal to the price are enough: at a price of 100, 100 gems show the refill button and 99
  // the buy button.
  const bool enough = gems >= shop.RefillCoinPrice;
  if (references.buyButtonObject) references.buyButtonObject->SetActive(!enough);
  if (references.refillButtonObject) references.refillButtonObject->SetActive(enough);
  // The product is looked up only past this point, so RefillProductId logs no error while the gems
  // suffice.
  if (enough) return;
  const std::string product = RefillProductId();
  if (auto* button = references.buyButtonObject ? references.buyButtonObject->GetComponent<engine::Button>() : nullptr)
    button->SetInteractable(!product.empty());
  if (references.buyButtonText)
    references.buyButtonText->SetText("Buy " + std::to_string(shop.GetBundleQuantity(product)) + " gems (" +
                                      platform::Ombrixkit::GetLocalizedProductPrice(product) + ")\nand refill!");
}

std::string UIIAPPopup::RefillProductId() {
  IAPManager* store = IAPManager::Instance();
  const QuickInGameRefillItemParameters* refill =
      store && store->Parameters ? store->Parameters->inGameQuickRefillItem.get() : nullptr;
  if (refill) return refill->Id;
  engine::Debug::LogError("Coin refill: the old catalogue has no refill product, so none can be bought");
  return {};
}

void UIIAPPopup::CALLBACK_BUTTON_OnRefill() {
  // A true MatchRunning also vouches for LocalPlayer, which is used below without a test.
  if (_isClosing || !UIRefillPurchase::MatchRunning("Coin refill")) return;
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const IAPConfig shop = Shop();
  if (!hub || hub->CurrencySaveState.State.HardCurrency < shop.RefillCoinPrice) {
    engine::Debug::LogWarning("Coin refill: too few gems since the popup opened; the purchase is offered instead");
    ShowOffer();
    return;
  }
  hub->CurrencySaveState.State.HardCurrency -= shop.RefillCoinPrice;
  hub->CurrencySaveState.SetDirty();
  GameReferences::LocalPlayer->AddCoins(shop.RefillCoinQuantity);
  Hide();
}

void UIIAPPopup::CALLBACK_BUTTON_OnBuy() {
  if (_isClosing) return;
  const std::string product = RefillProductId();
  if (product.empty()) return;
  // No gems or coins move here, and the popup stays open under the overlay.
  if (IAPManager* store = IAPManager::Instance()) store->ShowLoading();
  platform::Ombrixkit::Purchase(product);
}

void UIIAPPopup::CALLBACK_BUTTON_OnClose() { Hide(); }

void UIIAPPopup::Hide() {
  if (_isClosing) return;
  _isClosing = true;
  // The callback runs half a second later, when the popup may be gone, so it captures a Ref it can
  // test instead of `this`.
  engine::Ref<engine::GameObject> self = gameObject();
  if (engine::Image* background = references.backgroundImage.get()) {
    engine::Tweens::Kill(background);
    engine::DOFade(background, 0.0f, 0.5f).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  } else {
    // Without a background there is no fade whose end could switch the popup off.
    gameObject()->SetActive(false);
  }
  if (engine::RectTransform* container = references.container.get()) {
    engine::Tweens::Kill(container);
    // The shrink takes 0.3 s, so it is done before the 0.5 s fade switches the object off.
    engine::DOScale(container, 0.0f, 0.3f).SetEase(engine::Ease::InBack);
  }
}

void UIIAPPopup::OnRefillPurchased() {
  // The active test comes first, so a purchase that completes with the popup already off is
  // dropped without a log line.
  if (!gameObject()->activeSelf() || !UIRefillPurchase::MatchRunning("Refill purchase")) return;
  Hide();
}

void UIIAPPopup::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.backgroundImage);
  map.Remap(references.container);
  map.Remap(references.currencyText);
  map.Remap(references.descriptionText);
  map.Remap(references.buyButtonObject);
  map.Remap(references.buyButtonText);
  map.Remap(references.refillButtonObject);
}

}  // namespace brelmoss
