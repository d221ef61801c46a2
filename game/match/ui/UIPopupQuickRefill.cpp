/*
 * Sells match coins for gems on one panel and a gem pack on a second one. Show opens the coin
 * panel; ON_BUY_COIN pays and closes, or turns to the gem panel through ShowGem when the payment
 * fails. ON_BUY_GEMS only starts the purchase, and OnGemBought later brings the coin panel back
 * for another try. The refill count kept in PlayerPrefs links one opening to the next, as GetPrice
 * derives the price from it.
 */
#include "game/match/ui/UIPopupQuickRefill.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/GameReferences.h"
#include "game/builder/BuilderManager.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_Shop.h"
#include "game/match/Player.h"
#include "game/match/ui/UIRefillPurchase.h"
#include "game/shop/PurchaseManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kBounce = 0.3f;
constexpr float kCloseSeconds = 0.15f;

// Restarts the panel from scale zero. The kill matters when the panel is still shrinking: the end
// of that tween would switch off the gem panel, or for the coin panel the whole popup.
void Grow(engine::RectTransform* panel) {
  if (!panel) return;
  engine::Tweens::Kill(panel);
  panel->gameObject()->SetActive(true);
  panel->SetLocalScale(engine::Vector3::zero);
  engine::DOScale(panel, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBounce, kBounce);
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  if (button) button->SetInteractable(usable);
}

}  // namespace

int UIPopupQuickRefill::GetPrice() const {
  const std::shared_ptr<const RCM_Shop> row = DataManager::GetElement<RCM_Shop>(RefillRowId);
  if (!row) return 0;
  // Counted in 64 bits and capped, so a long run of refills (or an edited preference) can never
  // overflow into a negative or tiny price.
  const int refills = std::clamp(engine::PlayerPrefs::GetInt(RefillCountKey, 0), 0, 62);
  const std::int64_t base = std::max(row->Hardcurrency_price(), 0);
  // A base of 50 costs 400 after 3 refills and 819200 after 14; the 15th doubling gives 1638400,
  // which is capped to 1000000. From 31 refills on, any base above 0 is past the cap, so the shift
  // is skipped; below that, a 32-bit base shifted by at most 30 fits in 64 bits. A base of 0 stays
  // 0.
  const std::int64_t price = refills >= 31 && base > 0 ? MaxPrice : base << refills;
  return static_cast<int>(std::min<std::int64_t>(price, MaxPrice));
}

void UIPopupQuickRefill::Show() {
  gameObject()->SetActive(true);
  _isClosing = false;
  RefreshGems();
  if (references.GemPopup) references.GemPopup->gameObject()->SetActive(false);
  Grow(references.CoinPopup.get());
  const std::shared_ptr<const RCM_Shop> row = DataManager::GetElement<RCM_Shop>(RefillRowId);
  SetUsable(references.CoinBuyButton, row != nullptr);
  // Without the row GetPrice gives 0, so the label leaves the number out rather than offer a free
  // refill.
  if (references.CoinPrice) references.CoinPrice->SetText(row ? "BUY " + std::to_string(GetPrice()) : "BUY");
  if (references.CoinQty) references.CoinQty->SetText(row ? "+" + std::to_string(row->Gems()) : "");
}

void UIPopupQuickRefill::ON_BUY_COIN() {
  if (_isClosing || !UIRefillPurchase::MatchRunning("Quick refill")) return;
  const std::shared_ptr<const RCM_Shop> row = DataManager::GetElement<RCM_Shop>(RefillRowId);
  if (!row) return;
  // The price is worked out again at the tap, and nothing is granted unless Pay succeeds.
  if (!BuilderManager::Pay(GetPrice())) {
    ShowGem();
    return;
  }
  RefreshGems();
  platform::Ombrixkit::TrackCustomEvent("Quickrefill_Currency");
  GameReferences::LocalPlayer->AddCoins(row->Gems());
  Hide();
  // Only a paid refill gets this far, so a failed payment does not raise the next price.
  engine::PlayerPrefs::SetInt(RefillCountKey, engine::PlayerPrefs::GetInt(RefillCountKey, 0) + 1);
}

void UIPopupQuickRefill::ShowGem() {
  const std::shared_ptr<const RCM_Shop> pack = DataManager::GetElement<RCM_Shop>(GemPackId);
  if (references.CoinPopup) references.CoinPopup->gameObject()->SetActive(false);
  Grow(references.GemPopup.get());
  SetUsable(references.GemBuyButton, pack != nullptr);
  if (references.GemPrice) references.GemPrice->SetText("BUY " + platform::Ombrixkit::GetLocalizedProductPrice(GemPackId));
  if (references.GemQty) references.GemQty->SetText(pack ? "+" + std::to_string(pack->Gems()) : "");
}

void UIPopupQuickRefill::ON_BUY_GEMS() {
  // The same row test that switches the gem button off in ShowGem.
  if (_isClosing || !DataManager::GetElement<RCM_Shop>(GemPackId)) return;
  if (PurchaseManager* purchases = PurchaseManager::Instance())
    purchases->Purchase(GemPackId);
  else
    engine::Debug::LogError("Quick refill: no purchase manager, so the gem pack cannot be bought");
}

void UIPopupQuickRefill::OnGemBought() {
  if (!gameObject()->activeSelf() || !UIRefillPurchase::MatchRunning("Gem pack for the quick refill")) return;
  platform::Ombrixkit::TrackCustomEvent("Quickrefill_IAP");
  // The gem count is redrawn before the coin panel returns, so the player sees what the pack
  // brought.
  RefreshGems();
  HideGem();
}

void UIPopupQuickRefill::CALLBACK_BUTTON_Close() { Hide(); }

void UIPopupQuickRefill::CALLBACK_BUTTON_CloseGem() { HideGem(); }

void UIPopupQuickRefill::Hide() {
  if (_isClosing) return;
  _isClosing = true;
  engine::RectTransform* panel = references.CoinPopup.get();
  // Without a coin panel no shrink can switch the popup off at its end, so it goes off at once.
  if (!panel) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Tweens::Kill(panel);
  engine::Ref<engine::GameObject> self = gameObject();
  engine::DOScale(panel, 0.0f, kCloseSeconds).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void UIPopupQuickRefill::HideGem() {
  engine::RectTransform* panel = references.GemPopup.get();
  // The coin panel that ShowGem switched off is back at once, while the gem panel still shrinks.
  if (references.CoinPopup) references.CoinPopup->gameObject()->SetActive(true);
  if (!panel) return;
  engine::Tweens::Kill(panel);
  // Only the gem panel goes off at the end; the popup itself stays open, unlike in Hide.
  engine::Ref<engine::GameObject> gems = panel->gameObject();
  engine::DOScale(panel, 0.0f, kCloseSeconds).OnComplete([gems] {
    if (gems) gems->SetActive(false);
  });
}

void UIPopupQuickRefill::RefreshGems() {
  if (references.CurrencyText) references.CurrencyText->SetText(std::to_string(UIRefillPurchase::Gems()));
}

void UIPopupQuickRefill::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.CoinPopup);
  map.Remap(references.GemPopup);
  map.Remap(references.CoinPrice);
  map.Remap(references.CoinQty);
  map.Remap(references.GemPrice);
  map.Remap(references.GemQty);
  map.Remap(references.CurrencyText);
  map.Remap(references.CoinBuyButton);
  map.Remap(references.GemBuyButton);
}

}  // namespace brelmoss
