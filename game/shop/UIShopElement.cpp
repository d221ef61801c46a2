#include "game/shop/UIShopElement.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/app/ButtonBump.h"
#include "game/home/ChipManager.h"
#include "game/rewards/ChestManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPreferences.h"
#include "platform/device/DeviceClock.h"

namespace brelmoss {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The device clock reads whole seconds, while a stored time was taken somewhere inside its second,
// so a moment always lies a fraction of a second past what its whole seconds say: the timers below
// count "more than 4 hours" from 4 whole hours on, show their remaining seconds rounded down (one
// second less than the whole seconds left), and take a whole day left as less than a day. Every
// test then agrees with the next, and a countdown that runs out always hands over to a view that
// does not start it again.
constexpr std::int64_t SecondsPerDay = 24 * 3600;

// The remaining hours, minutes and seconds, two digits each, each followed by its own separator;
// a countdown that has run out reads as zeros.
std::string Countdown(std::int64_t remaining, const char* afterHours, const char* afterMinutes,
                      const char* afterSeconds) {
  if (remaining < 0) remaining = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld%s%02lld%s%02lld%s", static_cast<long long>(remaining / 3600), afterHours,
                static_cast<long long>(remaining / 60 % 60), afterMinutes, static_cast<long long>(remaining % 60),
                afterSeconds);
  return text;
}

}  // namespace

bool UIShopElement::IsWelcomeBundle() const { return _bundleId == ShopManager::WelcomeBundleId; }

void UIShopElement::Popuplate(const RCM_Shop& datas) {
  _datas = datas;
  _runningTimer = false;
  const ShopManager* shop = ShopManager::Instance();
  const bool gemRow = !datas.Inapp();
  SetText(references.Price, shop ? shop->GetDisplayPrice(datas.Id()) : std::string());
  SetText(references.Name, datas.Title());
  SetText(references.Qty, datas.Displayed_quantity());
  Show(references.Diamond, gemRow);
  if (engine::Image* icon = references.Icon.get()) icon->SetSprite(shop ? shop->GetSpriteForItem(datas.Id()) : nullptr);
  _bundleId = datas.Id();
  if (gemRow && references.Diamond) {
    if (auto* holder = dynamic_cast<engine::RectTransform*>(references.Diamond->transform()->parent()))
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
  }

  const platform::DeviceTime now = platform::DeviceClock::Now();
  if (_bundleId == ShopManager::FreeChestId) {
    Show(references.BuyButton, false);
    _lastOpening = ShopPreferences::StoredDate(ShopPreferences::LastFreeChestOpen);
    if (ShopPreferences::SecondsSince(_lastOpening, now) >= FreeChestDelaySeconds) {
      Show(references.OpenButton, true);
      Show(references.TimerButton, false);
      ChipManager* chips = ChipManager::Instance();
      if (chips && references.Chip) chips->AddChip(references.Chip->Id, false);
    } else {
      UpdateTimer();
      _runningTimer = true;
      Show(references.OpenButton, false);
      Show(references.TimerButton, true);
    }
  } else if (references.OpenButton) {
    if (references.Chip) references.Chip->gameObject()->SetActive(false);
    Show(references.BuyButton, true);
    Show(references.OpenButton, false);
    Show(references.TimerButton, false);
  }

  if (IsWelcomeBundle()) {
    if (!engine::PlayerPrefs::HasKey(ShopPreferences::WelcomePackStartTime))
      ShopPreferences::StoreDate(ShopPreferences::WelcomePackStartTime, now);
    _lastOpening = ShopPreferences::StoredDate(ShopPreferences::WelcomePackStartTime);
    const std::int64_t remaining = WelcomeBundleDurationSeconds - ShopPreferences::SecondsSince(_lastOpening, now);
    if (engine::PlayerPrefs::GetInt(ShopPreferences::WelcomePackBought, 0) == 1 || remaining <= 0) {
      gameObject()->SetActive(false);
    } else if (remaining <= SecondsPerDay) {
      _runningTimer = true;
    } else {
      // Whole days left, plus one: what is left of the first day counts as a day.
      SetText(references.TimerText, "Expire in " + std::to_string((remaining - 1) / SecondsPerDay + 1) + " days");
    }
  }
}

void UIShopElement::UpdateTimer() {
  const std::int64_t elapsed = ShopPreferences::SecondsSince(_lastOpening, platform::DeviceClock::Now());
  const bool welcome = IsWelcomeBundle();
  const std::int64_t remaining = (welcome ? WelcomeBundleDurationSeconds : FreeChestDelaySeconds) - elapsed;
  SetText(references.TimerText,
          welcome ? Countdown(remaining - 1, "h", "m", "s") : Countdown(remaining - 1, ":", ":", ""));
  // Run out: the free chest's view finds it more than 4 hours old and shows its open button; the
  // welcome bundle's view hides.
  if (remaining <= 0) Popuplate(_datas);
}

void UIShopElement::Update() {
  if (_runningTimer) UpdateTimer();
}

void UIShopElement::ON_CLICK_PURCHASE() {
  if (references.BuyButton) ButtonBump(references.BuyButton->transform());
  if (ShopManager* shop = ShopManager::Instance()) shop->GenericPurchaseBundle(_bundleId);
}

void UIShopElement::ON_CLICK_OPEN() {
  ChestManager* chests = ChestManager::Instance();
  if (!chests) {
    engine::Debug::LogError("UIShopElement: no chest manager; the free chest stays closed");
    return;
  }
  chests->BuyChest(LootboxParameters::ChestType::WOOD);
  ShopPreferences::StoreDate(ShopPreferences::LastFreeChestOpen, platform::DeviceClock::Now());
  Popuplate(_datas);
  if (ChipManager* chips = ChipManager::Instance(); chips && references.Chip) chips->RemoveChip(references.Chip->Id);
  chests->CheckOpeningRequests(false);
}

void UIShopElement::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Price);
  map.Remap(references.Icon);
  map.Remap(references.Qty);
  map.Remap(references.Name);
  map.Remap(references.Diamond);
  map.Remap(references.BuyButton);
  map.Remap(references.OpenButton);
  map.Remap(references.TimerButton);
  map.Remap(references.TimerText);
  map.Remap(references.Chip);
}

}  // namespace brelmoss
