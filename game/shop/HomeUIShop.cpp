/*
 * Fills the shop panel with one row per catalogue entry and drives its two pages, the product list
 * and the drop rates. Initialize copies a row template for each offer, taking amounts and gem
 * prices from the player hub's config and money prices from the store. A row's buy button comes
 * back through Purchase, which either charges gems on the spot or hands the product id to the
 * store, whose result reaches IAPManager. Both paths end in RefreshShop, which throws the rows
 * away and builds them again from the current save data. The rows made so far are kept in
 * _currentItems so that they can be found and destroyed.
 */
#include "game/shop/HomeUIShop.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/app/ListUtils.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/rewards/ItemKinds.h"
#include "game/shop/IAPManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

constexpr float HiddenY = -600.0f;
constexpr float SlideSeconds = 0.3f;
constexpr const char* LootboxPackPrefix = "IAP_LB_";

// Puts `value` in place of each `placeholder`. The search resumes after the inserted value, so a
// value is never scanned again: "Get {X} gems" with "500" is replaced at 4, and the next search
// starts at 7.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// Cuts white space from both ends. A text of white space alone must return early, since substr
// would throw on npos.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Works in two passes because a share needs the full total first. With weights 1, 3 and 4, the
// last not a fragment, the total is 8 and the lines read 12.50% and 37.50%; they need not add up
// to 100.
std::string HomeUIShop::DropRates(const LootboxParameters& lootbox) {
  float total = 0.0f;
  for (const WeightedItem& entry : lootbox.PossibleContent) total += entry.Probability;
  std::string text;
  for (const WeightedItem& entry : lootbox.PossibleContent) {
    // Only power fragments have a name to list; the other entries still count in the shares.
    const auto* fragment = dynamic_cast<const FragmentItemParameters*>(entry.Item.Item.get());
    if (!fragment || !fragment->ability) continue;
    char share[32];
    // A zero total gives 0.00 rather than a division by zero.
    std::snprintf(share, sizeof share, "%.2f", total > 0.0f ? entry.Probability / total * 100.0f : 0.0f);
    text += fragment->ability->Name + " - " + share + "%\n";
  }
  // Drops the line break left after the last entry.
  return Trimmed(text);
}

// Only adds rows, so a second call needs the old ones cleared first, as RefreshShop does. The
// object is switched on while rows and layouts are built and is off again on return. Without a
// catalogue or player data no rows are made, but the drop rates are still filled in and the panel
// still hidden.
void HomeUIShop::Initialize() {
  gameObject()->SetActive(true);
  const IAPManager* store = IAPManager::Instance();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!store || !store->Parameters || !hub) {
    engine::Debug::LogError("HomeUIShop: no shop catalogue or player data; the shop stays empty");
  } else {
    const IAPParameters& catalogue = *store->Parameters;
    const IAPConfig& prices = hub->Config.IAP;
    const PlayerSaveData& player = hub->PlayerSaveData.State;
    // The welcome bundle is listed only until it is bought. EnableTimer comes last because it may
    // switch the row off again when the offer is over, and AddShopItem has switched it on.
    if (const auto& welcome = catalogue.earlyBundleItem; welcome && !player.HasBought(welcome->Id)) {
      if (HomeUIShopItem* row = AddShopItem(welcome.shared())) {
        row->SetDescription(
            Replace(Replace(welcome->Description, "{X}", std::to_string(prices.WelcomeBundleHardCurrency)), "{Y}",
                    std::to_string(prices.WelcomeBundleSoftCurrency)));
        row->SetPrice(platform::Ombrixkit::GetLocalizedProductPrice(welcome->Id));
        row->EnableTimer(player.FirstEventTime, prices.WelcomeBundleDuration);
      }
    }
    for (const auto& pack : catalogue.currencyPackBundles) {
      HomeUIShopItem* row = pack ? AddShopItem(pack.shared()) : nullptr;
      if (!row) continue;
      // The same configured quantity is granted by IAPManager::Claim, so the text and the grant
      // agree. A pack not bought yet gets a second line with the same number and the bonus mark.
      const std::string quantity = std::to_string(prices.GetBundleQuantity(pack->Id));
      std::string description = Replace(pack->Description, "{X}", quantity);
      const bool firstTime = !player.HasBought(pack->Id);
      if (firstTime) description += "\n" + Replace(pack->FirstTimeGemsDescription, "{X}", quantity);
      row->EnableFirstTimeBonus(firstTime);
      row->SetDescription(description);
      row->SetPrice(platform::Ombrixkit::GetLocalizedProductPrice(pack->Id));
    }
    for (const auto& pack : catalogue.lootboxPackBundles) {
      HomeUIShopItem* row = pack ? AddShopItem(pack.shared()) : nullptr;
      if (!row) continue;
      row->SetDescription(pack->Description);
      // This price is a gem count from the config, the same lookup PurchaseLootbox charges by, not
      // a store price.
      row->SetPrice(std::to_string(prices.GetLootboxPrice(pack->Id)));
    }
  }

  // The drop-rates page is switched on just for the layout passes and off again below. Its text is
  // set before them so that they measure the final content.
  if (engine::GameObject* page = references.dropRatesContainer.get()) page->SetActive(true);
  if (engine::Text* rates = references.dropRatesText.get())
    rates->SetText(references.lootboxParameters ? DropRates(*references.lootboxParameters) : std::string());
  if (engine::RectTransform* panel = references.container.get()) {
    for (int i = 0; i < 3; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  }
  gameObject()->SetActive(false);
  if (engine::GameObject* page = references.dropRatesContainer.get()) page->SetActive(false);
}

// The copy becomes a sibling of the template, under the same layout parent. Returns null when
// there is no template, which callers must check. Each row is recorded in _currentItems; one left
// out would survive RefreshShop.
HomeUIShopItem* HomeUIShop::AddShopItem(const std::shared_ptr<IAPItemParameters>& parameters) {
  HomeUIShopItem* prefab = references.itemPrefab.get();
  if (!prefab) return nullptr;
  HomeUIShopItem* row = engine::Object::Instantiate(prefab, prefab->transform()->parent());
  row->gameObject()->SetActive(true);
  row->SetParameters(parameters);
  _currentItems.emplace_back(row);
  return row;
}

void HomeUIShop::UpdateGems() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (engine::Text* gems = references.gemText.get(); gems && hub)
    gems->SetText(std::to_string(hub->CurrencySaveState.State.HardCurrency));
}

// Opens on the product page, whichever page was left open, with a fresh gem count.
void HomeUIShop::Show() {
  gameObject()->SetActive(true);
  if (engine::GameObject* page = references.shopContainer.get()) page->SetActive(true);
  if (engine::GameObject* page = references.dropRatesContainer.get()) page->SetActive(false);
  if (engine::RectTransform* panel = references.container.get()) {
    // A Hide still sliding would end by switching the object off, so its tween is stopped before
    // the new slide starts from below.
    engine::Tweens::Kill(panel);
    panel->SetAnchoredPosition({panel->anchoredPosition().x, HiddenY});
    engine::DOAnchorPosY(panel, 0.0f, SlideSeconds).SetEase(engine::Ease::OutBack);
  }
  UpdateGems();
}

// The object stays active until the slide down ends, as the panel must be visible while it moves.
// With no panel to slide it is switched off at once.
void HomeUIShop::Hide() {
  engine::RectTransform* panel = references.container.get();
  if (!panel) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Tweens::Kill(panel);
  // The tween can outlive the object, so it holds a Ref and checks it instead of capturing `this`.
  engine::Ref<engine::GameObject> self = gameObject();
  engine::DOAnchorPosY(panel, HiddenY, SlideSeconds).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

// The main screen is told at once, without waiting for the slide.
void HomeUIShop::CALLBACK_BUTTON_Close() {
  if (HomeManager* home = HomeManager::Instance(); home && home->references.mainUi)
    home->references.mainUi->OnCloseSubMenu();
  Hide();
}

void HomeUIShop::CALLBACK_BUTTON_OnShowDropRates() {
  if (engine::GameObject* page = references.shopContainer.get()) page->SetActive(false);
  if (engine::GameObject* page = references.dropRatesContainer.get()) page->SetActive(true);
}

void HomeUIShop::CALLBACK_BUTTON_OnCloseDropRates() {
  if (engine::GameObject* page = references.dropRatesContainer.get()) page->SetActive(false);
  if (engine::GameObject* page = references.shopContainer.get()) page->SetActive(true);
}

void HomeUIShop::Purchase(const std::shared_ptr<IAPItemParameters>& parameters) {
  if (!parameters) return;
  // rfind with start 0 matches only at the beginning, so this is a prefix test. An id with the
  // lootbox prefix never goes on to the store, even when its type does not fit.
  if (parameters->Id.rfind(LootboxPackPrefix, 0) == 0) {
    if (auto* pack = dynamic_cast<LootboxIAPItemParameters*>(parameters.get())) {
      PurchaseLootbox(*pack);
    } else {
      engine::Debug::LogError("HomeUIShop: " + parameters->Id + " is named as a lootbox pack but is none");
    }
    return;
  }
  // The overlay goes up before the store is asked, since IAPManager's purchase callbacks take it
  // down again.
  if (IAPManager* store = IAPManager::Instance()) store->ShowLoading();
  platform::Ombrixkit::Purchase(parameters->Id);
}

// A balance equal to the price is enough: 100 gems pay for a pack of 100 and leave 0. With too few
// gems nothing changes, and no message is shown.
void HomeUIShop::PurchaseLootbox(LootboxIAPItemParameters& pack) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  const int price = hub->Config.IAP.GetLootboxPrice(pack.Id);
  CurrencySaveData& currency = hub->CurrencySaveState.State;
  if (currency.HardCurrency < price) return;
  // `currency` refers to the hub's own state, so this changes the real balance. The price is taken
  // and marked for saving before the claim, and the refresh comes last so that it shows the
  // balance after both.
  currency.HardCurrency -= price;
  hub->CurrencySaveState.SetDirty();
  pack.OnClaim(0);
  RefreshShop();
}

void HomeUIShop::RefreshShop() {
  // Switched off first: destruction waits for the end of the frame, and the layouts rebuilt by
  // Initialize must not count the old rows.
  for (const engine::Ref<HomeUIShopItem>& row : _currentItems) {
    if (row) row->gameObject()->SetActive(false);
  }
  // The list has to be emptied before Initialize appends the new rows.
  ListUtils::ClearAndDestroy(_currentItems);
  UpdateGems();
  Initialize();
  // Initialize leaves the object switched off, so it is switched on again here, without the slide
  // of Show.
  gameObject()->SetActive(true);
}

// Passes on the scene references only; lootboxParameters is an asset and stays out. A new scene
// reference needs its own line here.
void HomeUIShop::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.itemPrefab);
  map.Remap(references.shopContainer);
  map.Remap(references.dropRatesContainer);
  map.Remap(references.dropRatesText);
  map.Remap(references.gemText);
}

}  // namespace brelmoss
