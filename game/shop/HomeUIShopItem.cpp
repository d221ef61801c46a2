/*
 * Shows one catalogue item as a shop row and sends its purchase to the shop. SetParameters comes
 * first, because the price text is picked by the item's currency and the buy button needs the
 * item. The shop then fills in description and price, and may start a countdown that Update
 * redraws each frame until the offer ends and the row hides itself.
 */
#include "game/shop/HomeUIShopItem.h"

#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/shop/HomeUIShop.h"
#include "game/shop/IconSprite.h"
#include "platform/device/DeviceClock.h"

namespace brelmoss {
namespace {

using CurrencyType = IAPItemParameters::CurrencyType;

// Sets an object's visibility and skips references that are not set, so a row may lack some of its
// parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Server time is preferred; the device clock is used only while there is no player data hub.
std::int64_t HomeUIShopItem::Now() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->Server().ServerTime() : platform::DeviceClock::Now().unixSeconds;
}

// A null item is stored, but the row's display stays as it was.
void HomeUIShopItem::SetParameters(std::shared_ptr<IAPItemParameters> parameters) {
  _parameters = std::move(parameters);
  if (!_parameters) return;
  if (engine::Image* icon = references.iconImage.get()) icon->SetSprite(IconSprite(_parameters->Icon));
  if (engine::Text* title = references.titleText.get()) title->SetText(_parameters->Title);
  Show(references.priceMoneyObject, _parameters->Currency == CurrencyType::Money);
  Show(references.priceHardCurrencyObject, _parameters->Currency == CurrencyType::HardCurrency);
  Show(references.priceSoftCurrencyObject, _parameters->Currency == CurrencyType::SoftCurrency);
}

void HomeUIShopItem::SetDescription(const std::string& text) {
  if (engine::Text* description = references.descriptionText.get()) description->SetText(text);
}

void HomeUIShopItem::SetPrice(const std::string& text) {
  if (!_parameters) return;
  // Money is the default; the two checks below redirect the text for the other currencies. Without
  // an item there is no currency to choose by, so nothing is written.
  const engine::Ref<engine::Text>* price = &references.priceMoneyText;
  if (_parameters->Currency == CurrencyType::HardCurrency) price = &references.priceHardCurrencyText;
  if (_parameters->Currency == CurrencyType::SoftCurrency) price = &references.priceSoftCurrencyText;
  if (engine::Text* shown = price->get()) shown->SetText(text);
}

void HomeUIShopItem::EnableFirstTimeBonus(bool state) { Show(references.FirstTimeBonusObject, state); }

void HomeUIShopItem::EnableTimer(std::int64_t startTime, std::int64_t duration) {
  if (engine::Text* timer = references.timerText.get()) timer->gameObject()->SetActive(true);
  // With start 1000 and duration 600, a clock of 1601 hides the row here and the timer is never
  // enabled. At exactly 1600 this check lets it pass, and the first Update hides it with 0 left.
  if (Now() - startTime > duration) {
    gameObject()->SetActive(false);
    return;
  }
  _isTimerEnabled = true;
  _timerStartTime = startTime;
  _timerDuration = duration;
}

// The remaining time is worked out from the clock each frame rather than counted down, so pauses
// and uneven frames add no drift.
void HomeUIShopItem::Update() {
  if (!_isTimerEnabled) return;
  const std::int64_t remaining = _timerStartTime + _timerDuration - Now();
  if (remaining <= 0) {
    gameObject()->SetActive(false);
    return;
  }
  if (engine::Text* timer = references.timerText.get()) timer->SetText(CountdownText(remaining));
}

// Larger units are removed by the remainders: 93784 s is 1 day, then 26 % 24 = 2 hours, 1563 % 60
// = 3 minutes and 4 seconds. Units below the largest stay even at zero, so 3600 gives "1h 0mn 0s".
std::string HomeUIShopItem::CountdownText(std::int64_t seconds) {
  const std::int64_t days = seconds / 86400;
  const std::string hours = std::to_string(seconds / 3600 % 24);
  const std::string minutes = std::to_string(seconds / 60 % 60);
  const std::string rest = std::to_string(seconds % 60);
  if (days > 0) return std::to_string(days) + "d " + hours + "h " + minutes + "mn " + rest + "s";
  if (seconds >= 3600) return hours + "h " + minutes + "mn " + rest + "s";
  if (seconds >= 60) return minutes + "mn " + rest + "s";
  return rest + "s";
}

void HomeUIShopItem::CALLBACK_BUTTON_OnPurchase() {
  HomeManager* home = HomeManager::Instance();
  // Buying a lootbox pack can rebuild the shop inside this call and mark this row for destruction.
  // The lines below may still use it, because destruction waits for the end of the frame.
  if (_parameters && home && home->references.shop) home->references.shop->Purchase(_parameters);
  if (engine::Transform* container = references.container.get()) {
    // Stops the bump of an earlier press, so that quick presses each restart from 0.95.
    engine::Tweens::Kill(container);
    container->SetLocalScale({0.95f, 0.95f, 0.95f});
    engine::DOScale(container, 1.0f, 0.5f).SetEase(engine::Ease::OutElastic);
  }
}

// Every scene reference is listed; the item and the timer state are not scene references and are
// not passed on.
void HomeUIShopItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.iconImage);
  map.Remap(references.titleText);
  map.Remap(references.descriptionText);
  map.Remap(references.priceMoneyObject);
  map.Remap(references.priceMoneyText);
  map.Remap(references.priceHardCurrencyObject);
  map.Remap(references.priceHardCurrencyText);
  map.Remap(references.priceSoftCurrencyObject);
  map.Remap(references.priceSoftCurrencyText);
  map.Remap(references.FirstTimeBonusObject);
  map.Remap(references.timerText);
}

}  // namespace brelmoss
